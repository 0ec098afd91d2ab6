#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "helpers/ChildProcess.h"
#include "helpers/TempFolder.h"

namespace zabo::test {
namespace {

std::string LastLine(std::string text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  const auto cut = text.rfind('\n');
  return cut == std::string::npos ? text : text.substr(cut + 1);
}

// One seed and one frame time give one run, whatever the process's memory looks like. The runs
// go side by side, each with its own data folder; all but the first get an environment of another
// size, which moves the stack and what the loader puts in memory, while address randomisation
// moves the rest; one also lets every thread share the main heap, so that the sound and ad
// threads' allocations fall between the game's.
TEST(RunRepeatsAcrossProcessesTest, FiveProcessesWithOneSeedPrintOneSummary) {
  const std::array<std::vector<std::string>, 5> environments{{
      {},
      {"ZABO_UNUSED=" + std::string(97, 'x')},
      {"ZABO_UNUSED=" + std::string(1500, 'x')},
      {"ZABO_UNUSED=" + std::string(4099, 'x')},
      {"ZABO_UNUSED=" + std::string(333, 'x'), "GLIBC_TUNABLES=glibc.malloc.arena_max=1"},
  }};
  std::vector<std::unique_ptr<TempFolder>> folders;
  std::vector<std::unique_ptr<ChildProcess>> runs;
  for (const auto& environment : environments) {
    folders.push_back(std::make_unique<TempFolder>());
    std::vector<std::string> command{"/usr/bin/env"};
    command.insert(command.end(), environment.begin(), environment.end());
    command.insert(command.end(), {ZABO_BINARY, "--headless", "--autoplay", "--games", "3",
                                   "--seed", "77", "--dt", "0.0166667", "--log-level", "error",
                                   "--data-dir", folders.back()->Path().string()});
    runs.push_back(std::make_unique<ChildProcess>(command));
  }
  std::vector<std::string> summaries;
  for (auto& run : runs) {
    ASSERT_TRUE(run->Wait(std::chrono::minutes(3))) << run->Err();
    ASSERT_EQ(run->Status(), 0) << run->Err();
    summaries.push_back(LastLine(run->Out()));
  }

  ASSERT_TRUE(summaries[0].starts_with("frames=")) << summaries[0];
  EXPECT_NE(summaries[0].find(" games=3"), std::string::npos) << summaries[0];
  for (std::size_t i = 1; i < summaries.size(); ++i)
    EXPECT_EQ(summaries[i], summaries[0]) << "process " << i;
}

}  // namespace
}  // namespace zabo::test
