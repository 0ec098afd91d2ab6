#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "helpers/ChildProcess.h"
#include "helpers/TempFolder.h"

namespace zabo::test {
namespace {

using namespace std::chrono_literals;

struct Outcome {
  bool ended;
  int status;
  std::string out, err;
};

Outcome Zabo(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), ZABO_BINARY);
  ChildProcess zabo(arguments);
  // A value that slipped through starts a run with no end; the limit stops the test, not a clock.
  const bool ended = zabo.Wait(60s);
  return {ended, zabo.Status(), zabo.Out(), zabo.Err()};
}

struct BadValue {
  std::vector<std::string> arguments;
  std::string option;  // named in the message
};

// Every case would otherwise start a run (and, if it ran, end after one frame), so a refusal is
// the only way to exit 2 at once. The other options are given once only: a repeated option is
// refused too, and would hide a value that got through.
TEST(CommandLineTest, BadValuesAreRefusedAtOnceNamingTheirOption) {
  TempFolder temp;
  std::ofstream(temp / "file") << "not a folder";
  std::vector<BadValue> cases = {
      {{"--dt", "nan"}, "--dt"},
      {{"--dt", "inf"}, "--dt"},
      {{"--dt", "-1"}, "--dt"},
      {{"--dt", "0"}, "--dt"},
      {{"--dt", "1.5"}, "--dt"},
      {{"--dt", "0.02s"}, "--dt"},
      {{"--frames", "9223372036854775808"}, "--frames"},
      {{"--frames", "-1"}, "--frames"},
      {{"--frames", "1e3"}, "--frames"},
      {{"--seed", "-1"}, "--seed"},
      {{"--seed", "18446744073709551616"}, "--seed"},
      {{"--seed", "36893488147419103232"}, "--seed"},
      {{"--seed", "0x10"}, "--seed"},
      {{"--games", "-1"}, "--games"},
      {{"--games", "2147483648"}, "--games"},
      {{"--scene", ""}, "--scene"},
      {{"--scene", "NoSuchScene"}, "--scene"},
      {{"--screenshot", ""}, "--screenshot"},
      {{"--screenshot", "/nonexistent-dir/x.png"}, "--screenshot"},
      {{"--screenshot", (temp / "shot.bmp").string()}, "--screenshot"},
      {{"--screenshot", temp.Path().string() + "/.png"}, "--screenshot"},
      {{"--screenshot", "/proc/shot.png"}, "--screenshot"},
      {{"--screenshot", (temp / "file/shot.png").string()}, "--screenshot"},
      {{"--record", "/nonexistent-dir/game.replay"}, "--record"},
      {{"--record", "/proc/game.replay"}, "--record"},
      {{"--record", "/proc/self/comm"}, "--record"},
      {{"--record", temp.Path().string()}, "--record"},
      {{"--record", "/dev/null"}, "--record"},
      {{"--data-dir", ""}, "--data-dir"},
      {{"--data-dir", (temp / "file").string()}, "--data-dir"},
      {{"--data-dir", (temp / "file/data").string()}, "--data-dir"},
      {{"--lang", ""}, "--lang"},
      {{"--house-ad", "remote"}, "--house-ad"},
      {{"--house-ad", "127.0.0.1"}, "--house-ad"},
      {{"--house-ad", "127.0.0.1:0"}, "--house-ad"},
      {{"--house-ad", "127.0.0.1:65536"}, "--house-ad"},
      {{"--house-ad", "127.0.0.1:80x"}, "--house-ad"},
      {{"--house-ad", "a/b:80"}, "--house-ad"},
      {{"--house-ad", "file://x:80"}, "--house-ad"},
      {{"--shape", "390"}, "--shape"},
      {{"--shape", "390x"}, "--shape"},
      {{"--shape", "x844"}, "--shape"},
      {{"--shape", "199x844"}, "--shape"},
      {{"--shape", "390x8001"}, "--shape"},
      {{"--shape", "-390x844"}, "--shape"},
      {{"--shape", "390.5x844"}, "--shape"},
      {{"--shape", "390x844x2"}, "--shape"},
  };
  // The superuser writes in any folder whatever its modes, so only others see these refused.
  const auto readOnly = temp / "read-only";
  std::filesystem::create_directory(readOnly);
  std::filesystem::permissions(
      readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  if (geteuid() != 0) {
    cases.push_back({{"--record", (readOnly / "game.replay").string()}, "--record"});
    cases.push_back({{"--screenshot", (readOnly / "shot.png").string()}, "--screenshot"});
  }
  for (const BadValue& bad : cases) {
    std::vector<std::string> arguments = {"--headless", "--log-level", "error"};
    arguments.insert(arguments.end(), bad.arguments.begin(), bad.arguments.end());
    const auto given = [&](const std::string& option) {
      return std::find(bad.arguments.begin(), bad.arguments.end(), option) != bad.arguments.end();
    };
    if (!given("--frames")) arguments.insert(arguments.end(), {"--frames", "1"});
    if (!given("--data-dir")) arguments.insert(arguments.end(), {"--data-dir", temp.Path()});
    const std::string shown = bad.arguments[0] + " \"" + bad.arguments[1] + "\"";
    SCOPED_TRACE(shown);
    const Outcome run = Zabo(arguments);
    ASSERT_TRUE(run.ended) << "still running";
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find(bad.option), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("frames="), std::string::npos) << run.out;
  }
  EXPECT_FALSE(std::filesystem::exists(temp / "zabo-data"));
}

// The ends of every range are values too, and a data folder that is missing is made.
TEST(CommandLineTest, LargestValuesAndANewDataFolderAreTaken) {
  TempFolder temp;
  const auto data = temp / "new/data";
  const Outcome run =
      Zabo({"--headless", "--log-level", "error", "--seed", "18446744073709551615", "--frames", "2",
            "--dt", "1", "--games", "2147483647", "--data-dir", data.string()});
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind("frames=2 ", 0), 0u) << run.out;
  EXPECT_TRUE(std::filesystem::exists(data / "save.db"));
}

}  // namespace
}  // namespace zabo::test
