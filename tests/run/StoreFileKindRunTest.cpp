#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "helpers/ChildProcess.h"
#include "helpers/TempFolder.h"

namespace zabo::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Case {
  const char* name;
  const char* file;  // the store's file, its log or its good copy
  std::function<void(const fs::path&)> make;
  const char* says;  // after the path in the log line
  std::function<bool(const fs::path&)> stillThere;
  bool saveOpens = false;  // the save itself opens and is kept, its good copy aside
};

void MakeFifo(const fs::path& p) {
  ASSERT_EQ(mkfifo(p.c_str(), 0600), 0);
}
void MakeFolder(const fs::path& p) {
  fs::create_directory(p);
}
bool IsFifo(const fs::path& p) {
  return fs::is_fifo(p);
}
bool IsFolder(const fs::path& p) {
  return fs::is_directory(p);
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"a FIFO as the save", "save.db", MakeFifo, " is a FIFO", IsFifo},
      {"a folder as the save", "save.db", MakeFolder, " is a folder", IsFolder},
      {"a link to a device as the save", "save.db",
       [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, " is a device",
       [](const fs::path& p) { return fs::is_symlink(p) && fs::read_symlink(p) == "/dev/zero"; }},
      {"a FIFO as the save's log", "save.db-wal", MakeFifo, " is a FIFO", IsFifo},
      {"a folder as the save's log", "save.db-wal", MakeFolder, " is a folder", IsFolder},
      {"a FIFO as the save's good copy", "save.db.bak", MakeFifo, " is a FIFO", IsFifo, true},
      {"a folder as the save's good copy", "save.db.bak", MakeFolder, " is a folder", IsFolder,
       true},
      {"a FIFO as the preferences", "prefs.db", MakeFifo, " is a FIFO", IsFifo},
      {"a folder as the preferences", "prefs.db", MakeFolder, " is a folder", IsFolder},
  };
  return cases;
}

// What stands in the place of the save or the preferences, or of the save's log or good copy, and
// is no regular file is neither opened (a FIFO would hold the start for good) nor moved aside nor
// written over: the run plays on and says why in the log, with its values in memory, or, when
// only the good copy is in the way, with the save as it is.
TEST(StoreFileKindRunTest, NoRegularFileInPlaceOfAStoreIsLeftAloneAndTheRunGoesOn) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    TempFolder data;
    const fs::path file = data / c.file;
    c.make(file);
    ChildProcess zabo({ZABO_BINARY, "--headless", "--frames", "10", "--lang", "English",
                       "--data-dir", data.Path().string()});
    ASSERT_TRUE(zabo.Wait(30s)) << "still running\n" << zabo.Err();
    EXPECT_EQ(zabo.Status(), 0) << zabo.Err();
    EXPECT_NE(zabo.Out().find("frames=10 "), std::string::npos) << zabo.Out();
    EXPECT_NE(zabo.Err().find(file.string() + c.says + ", not a regular file"), std::string::npos)
        << zabo.Err();
    const bool saveNotOpened =
        zabo.Err().find("The save data could not be opened") != std::string::npos;
    if (std::string(c.file).starts_with("save.db")) {
      EXPECT_NE(saveNotOpened, c.saveOpens) << zabo.Err();
    }
    if (c.saveOpens) {
      EXPECT_TRUE(fs::is_regular_file(data / "save.db"));
    }
    EXPECT_TRUE(c.stillThere(file));
    for (const auto& entry : fs::directory_iterator(data.Path()))
      EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos)
          << entry.path();
  }
}

// With a FIFO as the save the first SIGTERM still ends the run, in order.
TEST(StoreFileKindRunTest, TheFirstSigtermEndsARunWithAFifoAsItsSave) {
  TempFolder data;
  ASSERT_EQ(mkfifo((data / "save.db").c_str(), 0600), 0);
  ChildProcess zabo(
      {ZABO_BINARY, "--headless", "--frames", "100000000", "--data-dir", data.Path().string()});
  ASSERT_TRUE(zabo.WaitUntil(
      [&zabo] { return zabo.Err().find("launch_count=") != std::string::npos; }, 30s))
      << zabo.Err();
  zabo.Signal(SIGTERM);
  ASSERT_TRUE(zabo.Wait(30s)) << "still running\n" << zabo.Err();
  EXPECT_EQ(zabo.Status(), 143) << zabo.Err();
  EXPECT_NE(zabo.Out().find("frames="), std::string::npos) << zabo.Out();
}

}  // namespace
}  // namespace zabo::test
