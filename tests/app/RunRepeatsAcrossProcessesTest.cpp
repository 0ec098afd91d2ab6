#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace zabo::test {
namespace {

// A game process started at once; Finish() reads what it printed and waits for it.
class GameProcess {
 public:
  GameProcess(const std::string& environment, const std::string& arguments) {
    const std::string command =
        "env " + environment + " " + std::string(ZABO_BINARY) + " " + arguments + " 2>/dev/null";
    pipe_ = popen(command.c_str(), "r");
  }
  ~GameProcess() { Finish(); }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // The last line of standard output (the summary), or "" if the run failed.
  std::string Finish() {
    if (!pipe_) return last_;
    std::array<char, 512> buffer{};
    std::string line;
    while (std::fgets(buffer.data(), buffer.size(), pipe_)) {
      line += buffer.data();
      if (line.back() != '\n') continue;
      line.pop_back();
      if (!line.empty()) last_ = line;
      line.clear();
    }
    if (!line.empty()) last_ = line;
    const int raw = pclose(pipe_);
    pipe_ = nullptr;
    if (!WIFEXITED(raw) || WEXITSTATUS(raw) != 0) last_ = "exit status " + std::to_string(raw);
    return last_;
  }

 private:
  FILE* pipe_ = nullptr;
  std::string last_;
};

// One seed and one frame time give one run, whatever the process's memory looks like. The runs
// go side by side, each with its own data folder; all but the first get an environment of another
// size, which moves the stack and what the loader puts in memory, while address randomisation
// moves the rest; one also lets every thread share the main heap, so that the sound and ad
// threads' allocations fall between the game's.
TEST(RunRepeatsAcrossProcessesTest, FiveProcessesWithOneSeedPrintOneSummary) {
  const std::array<std::string, 5> environments{
      "ZABO_UNUSED=",
      "ZABO_UNUSED=" + std::string(97, 'x'),
      "ZABO_UNUSED=" + std::string(1500, 'x'),
      "ZABO_UNUSED=" + std::string(4099, 'x'),
      "ZABO_UNUSED=" + std::string(333, 'x') + " GLIBC_TUNABLES=glibc.malloc.arena_max=1",
  };
  std::vector<std::unique_ptr<TempFolder>> folders;
  std::vector<std::unique_ptr<GameProcess>> runs;
  for (const std::string& environment : environments) {
    folders.push_back(std::make_unique<TempFolder>());
    runs.push_back(std::make_unique<GameProcess>(
        environment,
        "--headless --autoplay --games 3 --seed 77 --dt 0.0166667 --log-level error --data-dir " +
            folders.back()->Path().string()));
  }
  std::vector<std::string> summaries;
  for (auto& run : runs) summaries.push_back(run->Finish());

  ASSERT_TRUE(summaries[0].starts_with("frames=")) << summaries[0];
  EXPECT_NE(summaries[0].find(" games=3"), std::string::npos) << summaries[0];
  for (std::size_t i = 1; i < summaries.size(); ++i)
    EXPECT_EQ(summaries[i], summaries[0]) << "process " << i;
}

}  // namespace
}  // namespace zabo::test
