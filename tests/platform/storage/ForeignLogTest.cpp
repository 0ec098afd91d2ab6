#include "platform/storage/ForeignLog.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>

#include "helpers/SaveOnDisk.h"
#include "helpers/TempFolder.h"
#include "platform/storage/SaveFile.h"

namespace zabo {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Named(const fs::path& folder, const std::string& start) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(start)) found.push_back(entry.path());
  return found;
}

// Copies the log of a database that `write` fills, while its connection still holds it open: what
// a kill of that other program would have left.
void LeaveLogOf(const fs::path& other, const std::function<void()>& write, const fs::path& to) {
  write();
  fs::copy_file(other.string() + "-wal", to);
}

// A log beside a sound save that another database wrote is kept aside, not replayed: the coins
// stay, the save and its copy are as they were, and the player is told where the log went.
TEST(ForeignLogTest, AnotherDatabasesLogBesideASoundSaveIsKeptAsideUnplayed) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& folder, const fs::path& log)> leave;
  };
  const std::vector<Case> cases = {
      {"another program's database",
       [](const fs::path& folder, const fs::path& log) {
         SQLite::Database db((folder / "other.db").string(),
                             SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
         LeaveLogOf(
             folder / "other.db",
             [&] {
               db.exec("PRAGMA journal_mode=WAL");
               db.exec("CREATE TABLE scores(name TEXT, points INT)");
               db.exec("INSERT INTO scores VALUES('Money', 1)");
             },
             log);
       }},
      {"a fresh save of another folder",
       [](const fs::path& folder, const fs::path& log) {
         fs::create_directory(folder / "elsewhere");
         const fs::path other = folder / "elsewhere" / SaveFile::kFileName;
         SaveFile save(other);
         LeaveLogOf(
             other, [&] { save.Save("Money", 0); }, log);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    const fs::path file = folder / SaveFile::kFileName;
    { SaveFile(file).Save("Money", 698); }
    { SaveFile start(file); }  // keeps the copy
    const std::string saved = test::FileBytes(file);
    const std::string copy = test::FileBytes(file.string() + ".bak");
    const fs::path log = file.string() + "-wal";
    c.leave(folder.Path(), log);
    const std::string foreign = test::FileBytes(log);

    {
      SaveFile save(file);
      EXPECT_EQ(save.Load<int>("Money", -1), 698);
      const auto notices = save.TakeNotices();
      ASSERT_EQ(notices.size(), 1u);
      EXPECT_EQ(notices[0].kind, SaveNotice::Kind::LogSetAside);
      const auto aside = Named(folder.Path(), "save.db-wal.damaged-");
      ASSERT_EQ(aside.size(), 1u);
      EXPECT_EQ(notices[0].movedAside, aside[0]);
      EXPECT_EQ(test::FileBytes(aside[0]), foreign);
    }
    EXPECT_EQ(test::FileBytes(file), saved);
    EXPECT_EQ(test::FileBytes(file.string() + ".bak"), copy);
    EXPECT_TRUE(Named(folder.Path(), "save.db.damaged-").empty());
  }
}

// The save's own log, as a kill leaves it, is replayed: the last write committed before the kill
// is there, on the first start as on any later one, and nothing is kept aside.
TEST(ForeignLogTest, TheSavesOwnLogLeftByAKillIsReplayed) {
  for (const bool firstStart : {true, false}) {
    SCOPED_TRACE(firstStart ? "killed on the first start" : "killed on a later start");
    test::TempFolder folder;
    const fs::path file = folder / SaveFile::kFileName;
    if (!firstStart) {
      { SaveFile(file).Save("Money", 698); }
      { SaveFile start(file); }
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto* save = new SaveFile(file);  // never closed: the process dies with its log
      save->Save("Level", 3);
      save->Save("Money", 699);
      _exit(fs::file_size(file.string() + "-wal") > 0 ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "no log left";

    SaveFile save(file);
    EXPECT_EQ(save.Load<int>("Money", -1), 699);
    EXPECT_EQ(save.Load<int>("Level", -1), 3);
    EXPECT_FALSE(save.HasNotices());
    EXPECT_TRUE(Named(folder.Path(), "save.db-wal.").empty());
  }
}

}  // namespace
}  // namespace zabo
