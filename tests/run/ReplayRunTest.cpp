#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/ApplicationVersionView.h"
#include "helpers/ChildProcess.h"
#include "helpers/TempFolder.h"
#include "helpers/VirtualDisplay.h"
#include "run/ReplayFile.h"

namespace zabo::test {
namespace {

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

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

Outcome Replay(const std::filesystem::path& file, const std::filesystem::path& data) {
  return Zabo({"--headless", "--log-level", "error", "--data-dir", data.string(), "--replay",
               file.string()});
}

// `text` as a replay is refused before it plays, with a message that names the option and says
// `says`.
void ExpectRefused(const TempFolder& folder, const std::string& name, const std::string& text,
                   const std::string& says) {
  const auto file = folder / "refused.replay";
  Write(file, text);
  const Outcome refused = Replay(file, folder / "refused-data");
  EXPECT_EQ(refused.status, 2) << name;
  EXPECT_NE(refused.err.find("--replay"), std::string::npos) << name << ": " << refused.err;
  EXPECT_NE(refused.err.find(says), std::string::npos) << name << ": " << refused.err;
}

std::string FlipOneByte(std::string text) {
  text[text.size() / 2] ^= 0x01;
  return text;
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

  const Outcome replayed = Replay(replay, folder / "b");
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_EQ(replayed.out, recorded.out);

  const std::string text = Slurp(replay);
  std::string otherVersion = text;
  otherVersion.insert(text.find("version ") + 8, "0");
  ExpectRefused(folder, "one byte", FlipOneByte(text), "damaged");
  ExpectRefused(folder, "cut short", text.substr(0, text.size() / 3), "cut short");
  ExpectRefused(folder, "another version", otherVersion, "recorded by version");

  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  Write(folder / "crlf.replay", crlf);
  const Outcome fromCrLf = Replay(folder / "crlf.replay", folder / "c");
  ASSERT_EQ(fromCrLf.status, 0) << fromCrLf.err;
  EXPECT_EQ(fromCrLf.out, recorded.out);
}

// A game laid out for a phone's screen moves every control from where the portrait canvas has
// it: its replay keeps the canvas, and plays back to the same line with no shape asked for.
TEST(ReplayRunTest, AGameOnAPhonesCanvasReplaysOnThatCanvas) {
  TempFolder folder;
  const auto replay = folder.Path() / "phone.replay";
  const Outcome recorded = Zabo({"--headless", "--shape", "390x844", "--autoplay", "--seed", "9",
                                 "--games", "1", "--log-level", "error", "--data-dir",
                                 (folder.Path() / "a").string(), "--record", replay.string()});
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  ASSERT_NE(recorded.out.find("games=1"), std::string::npos) << recorded.out;
  EXPECT_NE(Slurp(replay).find("e 0 canvas 1080 2337 "), std::string::npos);

  const Outcome replayed = Replay(replay, folder / "b");
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_EQ(replayed.out, recorded.out);
}

// Only a regular file of bounded size is read as a replay: a folder, a FIFO with no writer, the
// endless devices and a file past the limit are each refused at once, saying what they are; so
// is a sound file whose header holds a value out of range, naming the field.
TEST(ReplayRunTest, AReplayThatIsNoRegularFileTooLargeOrOutOfRangeIsRefused) {
  TempFolder folder;
  const auto fifo = folder / "fifo.replay";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const auto large = folder / "large.replay";
  Write(large, "zabo-replay 1\n");
  std::filesystem::resize_file(large, 32u << 20 | 1);  // sparse: no disk spent
  const struct {
    std::filesystem::path path;
    const char* says;
  } cases[] = {
      {folder.Path(), "is a folder"},  {fifo, "is a FIFO"},
      {"/dev/zero", "is a device"},    {"/dev/urandom", "is a device"},
      {large, "bytes, more than the"}, {folder / "missing.replay", "cannot read"},
  };
  // Headers with their checksum made anew, that the command line would never take.
  const auto header = [&folder](const char* name, const std::function<void(ReplayFile&)>& change) {
    ReplayFile replay;
    replay.version = ApplicationVersionView::CreateVersionText();
    replay.seed = 5;
    replay.dt = 1.0f / 60;
    replay.scene = "MainScene";
    replay.mode = "normal";
    replay.frames = 60;
    change(replay);
    replay.Save((folder / name).string());
    return folder / name;
  };
  const struct {
    std::filesystem::path path;
    const char* says;
  } headers[] = {
      {header("frames0", [](ReplayFile& r) { r.frames = 0; }), "the replay's frames is \"0\""},
      {header("dt", [](ReplayFile& r) { r.dt = 5; }), "the replay's dt is \"5\""},
      {header("mode", [](ReplayFile& r) { r.mode = "bogus"; }), "the replay's mode is \"bogus\""},
      {header("scene", [](ReplayFile& r) { r.scene = "Nowhere"; }),
       "there is no scene \"Nowhere\""},
  };
  for (const auto& c : headers) {
    SCOPED_TRACE(c.path.string());
    const Outcome refused = Replay(c.path, folder / "data");
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err.rfind("--replay: ", 0), 0u) << refused.err;
    EXPECT_NE(refused.err.find(c.says), std::string::npos) << refused.err;
    EXPECT_EQ(refused.out.find("frames="), std::string::npos) << refused.out;
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    const Outcome refused = Replay(c.path, folder / "data");
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err.rfind("--replay: ", 0), 0u) << refused.err;
    EXPECT_NE(refused.err.find(c.path.string()), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find(c.says), std::string::npos) << refused.err;
    EXPECT_EQ(refused.out.find("frames="), std::string::npos) << refused.out;
  }
}

// The game in a window of a display of its own, played with the mouse and the keyboard the way
// a player does, through the X server: canvas points are turned into window points the way the
// window letterboxes the canvas.
class WindowedGame {
 public:
  WindowedGame(const VirtualDisplay& display, std::string xdotool,
               std::vector<std::string> arguments)
      : display_(display), xdotool_(std::move(xdotool)) {
    arguments.insert(arguments.begin(), ZABO_BINARY);
    // No session bus either: SDL looks for one beside the window, and libdbus keeps a buffer of
    // a search that found none to the end, which the leak checker reports.
    game_ = std::make_unique<ChildProcess>(
        display.On(arguments, {"SDL_AUDIODRIVER=dummy", "DBUS_SESSION_BUS_ADDRESS=disabled:"}));
  }

  // Waits for the window; false if it does not come.
  bool FindWindow() {
    const std::string found = Xdotool({"search", "--sync", "--name", "^Zabo$"});
    window_ = found.substr(0, found.find('\n'));
    const std::string shape = Xdotool({"getwindowgeometry", "--shell", window_});
    std::smatch width, height;
    if (window_.empty() || !std::regex_search(shape, width, std::regex("WIDTH=([0-9]+)")) ||
        !std::regex_search(shape, height, std::regex("HEIGHT=([0-9]+)")))
      return false;
    windowSize_[0] = std::stof(width[1]);
    windowSize_[1] = std::stof(height[1]);
    return true;
  }

  // Waits until the game has started its `count`th tune: each scene starts one as it opens.
  bool WaitForTune(int count) {
    return game_->WaitUntil(
        [this, count] {
          int seen = 0;
          for (std::size_t at = 0; (at = game_->Err().find("PlayBGM", at)) != std::string::npos;
               ++at)
            ++seen;
          return seen >= count;
        },
        std::chrono::seconds(60));
  }

  void Click(float canvasX, float canvasY) {
    const float scale = std::min(windowSize_[0] / 1080, windowSize_[1] / 1920);
    const float left = (windowSize_[0] - 1080 * scale) / 2;
    const float top = (windowSize_[1] - 1920 * scale) / 2;
    Xdotool({"mousemove", "--window", window_, std::to_string(std::lround(left + canvasX * scale)),
             std::to_string(std::lround(top + canvasY * scale)), "click", "1"});
  }
  void Key(const std::string& key) { Xdotool({"key", "--window", window_, key}); }
  // Lets the game run a while, taking what it writes meanwhile.
  void Pause(std::chrono::milliseconds length) {
    game_->WaitUntil([] { return false; }, length);
  }

  ChildProcess& Process() { return *game_; }

 private:
  std::string Xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), xdotool_);
    ChildProcess tool(display_.On(arguments));
    tool.Wait(std::chrono::seconds(30));
    return tool.Out();
  }

  const VirtualDisplay& display_;
  std::string xdotool_;
  std::unique_ptr<ChildProcess> game_;
  std::string window_;
  float windowSize_[2] = {0, 0};
};

// A game played in a window with real mouse events and the back key (its "Back to title?"
// answered no with the mouse) is recorded; played back headless it ends with the line the
// window's run ended with, and the same recording with one byte changed is refused.
TEST(ReplayRunTest, AWindowedGameReplaysHeadlessToItsSummary) {
  const std::string xdotool = FindProgram("xdotool");
  if (xdotool.empty() || FindProgram("Xvfb").empty())
    GTEST_SKIP() << "needs Xvfb and xdotool (scripts/setup.sh installs them)";
  VirtualDisplay display(540, 960);
  ASSERT_TRUE(display.Started()) << display.Problem();
  TempFolder folder;
  const auto replay = folder / "window.replay";
  WindowedGame game(
      display, xdotool,
      {"--seed", "11", "--data-dir", (folder / "a").string(), "--record", replay.string()});
  ASSERT_TRUE(game.FindWindow()) << game.Process().Err();
  using std::chrono::milliseconds;
  // Canvas points of the title's Start button, the mode menu's Normal button and the back
  // dialog's No button, as the screens lay them out.
  ASSERT_TRUE(game.WaitForTune(1)) << "no title: " << game.Process().Err();
  game.Click(540, 1135);
  game.Pause(milliseconds(1500));
  game.Click(540, 1229);
  ASSERT_TRUE(game.WaitForTune(2)) << "no play field: " << game.Process().Err();
  game.Pause(milliseconds(500));
  // Across the box, a fruit's drop time apart and more.
  for (float x : {250.0f, 830.0f, 400.0f, 690.0f}) {
    game.Click(x, 890);
    game.Pause(milliseconds(1300));
  }
  game.Key("Escape");
  game.Pause(milliseconds(1000));
  game.Click(740, 1053);
  game.Pause(milliseconds(1000));
  for (float x : {540.0f, 300.0f}) {
    game.Click(x, 890);
    game.Pause(milliseconds(1300));
  }
  game.Process().Signal(SIGTERM);
  ASSERT_TRUE(game.Process().Wait(std::chrono::seconds(60))) << game.Process().Err();
  const std::string line = game.Process().Out();
  ASSERT_EQ(game.Process().Status(), 128 + SIGTERM) << game.Process().Err();
  std::smatch drops;
  ASSERT_TRUE(std::regex_search(line, drops, std::regex("scene=MainScene .* drops=([0-9]+)")))
      << line;
  EXPECT_GT(std::stoi(drops[1]), 0) << line;
  const std::string text = Slurp(replay);
  EXPECT_NE(text.find(" back\n"), std::string::npos) << text;

  const Outcome replayed = Replay(replay, folder / "b");
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_EQ(replayed.out, line);
  ExpectRefused(folder, "one byte", FlipOneByte(text), "damaged");
}

}  // namespace
}  // namespace zabo::test
