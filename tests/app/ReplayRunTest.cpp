/*
 * Runs the game binary as child processes to check that a recorded game can be played back and
 * that altered recordings are turned away. The first run writes the replay, the second plays it
 * and must print the same output, and the rest play altered copies. Runs share nothing but the
 * replay file, since recording, playback and refusals use data folders of their own.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace zabo::test {
namespace {

// A status of -1 means that the process did not finish within the time limit; out and err then
// hold what it had printed.
struct Outcome {
  int status;
  std::string out, err;
};

Outcome Zabo(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), ZABO_BINARY);
  ChildProcess child(arguments);
  if (!child.Wait(std::chrono::seconds(120))) return {-1, child.Out(), child.Err()};
  return {child.Status(), child.Out(), child.Err()};
}

// Binary mode here and in Write keeps each byte as it is, so a copy differs from the recording
// only by the damage done on purpose.
std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The bot's game is recorded at the pointer (its taps on the ad included); played back without
// the bot, on a fresh data folder as the recording had, it ends with the same summary line.
// A replay with one byte changed, or from another version, is refused.
TEST(ReplayRunTest, ABotGameReplaysToItsSummaryAndADamagedReplayIsRefused) {
  TempFolder folder;
  const auto replay = folder.Path() / "game.replay";
  const Outcome recorded = Zabo({"--headless", "--scene", "MainScene", "--autoplay", "--seed", "4",
                                 "--mode", "normal", "--log-level", "error", "--data-dir",
                                 (folder.Path() / "a").string(), "--record", replay.string()});
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  ASSERT_NE(recorded.out.find("scene=Title state=STOP"), std::string::npos) << recorded.out;

  // Passes no seed, mode or autoplay, so those have to come from the replay itself.
  const auto play = [&](const std::filesystem::path& file, const std::string& data) {
    return Zabo({"--headless", "--log-level", "error", "--data-dir",
                 (folder.Path() / data).string(), "--replay", file.string()});
  };
  const Outcome replayed = play(replay, "b");
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_EQ(replayed.out, recorded.out);

  const std::string text = Slurp(replay);
  struct Damage {
    const char* name;
    std::string text;
    const char* says;
  };
  std::string flipped = text;
  // Flips the lowest bit of the middle byte, leaving the length unchanged.
  flipped[text.size() / 2] ^= 0x01;
  std::string otherVersion = text;
  // Skips the 8 characters of "version " to reach the number; the inserted 0 would turn 1.2 into
  // 01.2.
  const std::size_t at = text.find("version ") + 8;
  otherVersion.insert(at, "0");
  const Damage damages[] = {
      {"one byte", flipped, "damaged"},
      {"cut short", text.substr(0, text.size() / 3), "cut short"},
      {"another version", otherVersion, "recorded by version"},
  };
  int n = 0;
  for (const Damage& d : damages) {
    const auto file = folder.Path() / ("bad" + std::to_string(n++));
    Write(file, d.text);
    const Outcome refused = play(file, "c");
    // A refusal has to exit with 2 and name both the option and the reason.
    EXPECT_EQ(refused.status, 2) << d.name;
    EXPECT_NE(refused.err.find("--replay"), std::string::npos) << d.name << ": " << refused.err;
    EXPECT_NE(refused.err.find(d.says), std::string::npos) << d.name << ": " << refused.err;
  }
}

}  // namespace
}  // namespace zabo::test
