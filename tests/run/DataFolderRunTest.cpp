#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "helpers/ChildProcess.h"
#include "helpers/RunZabo.h"
#include "helpers/TempFolder.h"
#include "helpers/VirtualDisplay.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/SaveFile.h"

namespace zabo::test {
namespace {

std::string LockHolder(const TempFolder& data) {
  std::ifstream in(data / DataFolderLock::kFileName);
  std::string pid;
  in >> pid;
  return pid;
}

// A second game on a data folder in use is turned away before it opens a save file, and the
// first one's save is whole afterwards, even when it was killed.
TEST(DataFolderRunTest, ASecondGameOnTheSameFolderExitsWithStatusTwo) {
  TempFolder data;
  {
    SaveFile save(data / SaveFile::kFileName);
    save.Save("SaveDataVersion", 1);
    save.Save("Money", 777);
  }
  ChildProcess first({ZABO_BINARY, "--headless", "--frames", "100000000", "--log-level", "error",
                      "--data-dir", data.Path().string()});
  std::string holder;
  for (int i = 0; i < 1000 && holder.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    holder = LockHolder(data);
  }
  ASSERT_FALSE(holder.empty()) << "the first game never took the folder";

  // Headless, and with a window but no display to show one on: no box, the line on the terminal.
  for (const bool headless : {true, false}) {
    SCOPED_TRACE(headless ? "headless" : "a window without a display");
    std::vector<std::string> command{
        "/usr/bin/env",    "-u",        "DISPLAY",  "-u", "WAYLAND_DISPLAY", "-u",
        "SDL_VIDEODRIVER", ZABO_BINARY, "--frames", "10", "--data-dir",      data.Path().string()};
    if (headless) command.push_back("--headless");
    ChildProcess run(command);
    ASSERT_TRUE(run.Wait(std::chrono::seconds(30))) << "still running\n" << run.Err();
    EXPECT_EQ(run.Status(), 2) << run.Err();
    EXPECT_NE(run.Err().find("another game (process " + holder +
                             ") is running on the data folder " + data.Path().string()),
              std::string::npos)
        << run.Err();
    EXPECT_EQ(run.Out().find("frames="), std::string::npos) << "the second game ran: " << run.Out();
  }

  first.Signal(SIGKILL);
  ASSERT_TRUE(first.Wait(std::chrono::seconds(10)));
  int status = 0;
  const std::string third =
      RunZabo("--headless --frames 5 --data-dir " + data.Path().string(), status);
  EXPECT_EQ(status, 0) << third;
  EXPECT_NE(third.find("coins=777"), std::string::npos) << third;
}

// With a display the second game says why in a box of its own, in the player's language, as
// well as on the terminal, and its OK ends the game with status 2.
TEST(DataFolderRunTest, ASecondGameWithADisplayShowsWhyInABoxAndExitsOnItsOk) {
  const std::string xdotool = FindProgram("xdotool");
  if (xdotool.empty() || FindProgram("Xvfb").empty())
    GTEST_SKIP() << "needs Xvfb and xdotool (scripts/setup.sh installs them)";
  VirtualDisplay display(540, 960);
  ASSERT_TRUE(display.Started()) << display.Problem();
  TempFolder data;
  ChildProcess first({ZABO_BINARY, "--headless", "--frames", "100000000", "--log-level", "error",
                      "--data-dir", data.Path().string()});
  ASSERT_TRUE(
      first.WaitUntil([&data] { return !LockHolder(data).empty(); }, std::chrono::seconds(30)))
      << "the first game never took the folder";

  ChildProcess second(display.On(
      {ZABO_BINARY, "--lang", "Japanese", "--frames", "10", "--data-dir", data.Path().string()},
      {"DBUS_SESSION_BUS_ADDRESS=disabled:"}));
  // By its class: xdotool reads the title from the Latin-1 property, where the Japanese one is
  // garbled. The first game has no window.
  ChildProcess search(display.On({xdotool, "search", "--sync", "--class", "^zabo$"}));
  ASSERT_TRUE(search.Wait(std::chrono::seconds(30))) << "no box\n" << second.Err();
  const std::string box = search.Out().substr(0, search.Out().find('\n'));
  ASSERT_FALSE(box.empty()) << second.Err();
  ChildProcess ok(display.On({xdotool, "key", "--window", box, "Return"}));
  ASSERT_TRUE(ok.Wait(std::chrono::seconds(30)));
  ASSERT_TRUE(second.Wait(std::chrono::seconds(30))) << "still running after OK\n" << second.Err();
  EXPECT_EQ(second.Status(), 2) << second.Err();
  EXPECT_NE(second.Err().find("zabo: another game (process " + LockHolder(data) + ")"),
            std::string::npos)
      << second.Err();
}

// A lock file that cannot be taken stops the game before it opens a save file, instead of letting
// it run unlocked; a link planted as the lock leaves the file it names as it was.
TEST(DataFolderRunTest, ALockFileThatCannotBeTakenStopsTheGame) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    std::function<void(const fs::path& lock, const fs::path& target)> make;
    const char* says;
  };
  std::vector<Case> cases = {
      {"a link",
       [](const fs::path& lock, const fs::path& target) { fs::create_symlink(target, lock); },
       "is a symbolic link"},
      {"a dangling link",
       [](const fs::path& lock, const fs::path& target) {
         fs::create_symlink(target.string() + "-gone", lock);
       },
       "is a symbolic link"},
      {"a folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); },
       "is a folder"},
      {"a FIFO",
       [](const fs::path& lock, const fs::path&) { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); },
       "is not a regular file"},
  };
  // Only the superuser can give a file away.
  if (geteuid() == 0)
    cases.push_back({"another user's file",
                     [](const fs::path& lock, const fs::path&) {
                       std::ofstream(lock) << "1";
                       ASSERT_EQ(chown(lock.c_str(), 65534, 65534), 0);
                     },
                     "belongs to another user"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder data;
    const fs::path target = data / "not-the-games";
    std::ofstream(target) << "kept";
    c.make(data / DataFolderLock::kFileName, target);
    // A run with a window (on the test's drivers, where no message box can show) says it too.
    for (const char* window : {"--headless ", ""}) {
      int status = 0;
      const std::string run =
          RunZabo(window + std::string("--frames 10 --data-dir ") + data.Path().string(), status);
      EXPECT_EQ(status, 2) << run;
      EXPECT_NE(run.find("zabo: the lock file " + (data / DataFolderLock::kFileName).string() +
                         " " + c.says),
                std::string::npos)
          << run;
      EXPECT_EQ(run.find("frames="), std::string::npos) << "the game ran: " << run;
    }
    EXPECT_FALSE(fs::exists(data / SaveFile::kFileName));
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
  }
}

}  // namespace
}  // namespace zabo::test
