#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include <SQLiteCpp/SQLiteCpp.h>

#include "helpers/SaveOnDisk.h"
#include "helpers/TempFolder.h"
#include "platform/storage/SaveFile.h"

namespace zabo {
namespace {

namespace fs = std::filesystem;

// Opens the save in a child process that dies, as if killed, right after write `step` of the
// restore; the parent waits for it.
void StartKilledAt(const fs::path& file, int step, bool hardLinks) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SaveFile::Options options;
    options.hardLinks = hardLinks;
    options.afterRestoreStep = [step](int done) {
      if (done == step) _exit(0);
    };
    SaveFile save(file, options);
    _exit(1);  // the restore never reached that step
  }
  int status = -1;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "no restore step " << step;
}

// A kill at any write of a restore leaves the damaged file or the restored one, never neither:
// the next start shows the copy's coins, and the copy is never written over. So too where the
// damaged file is kept aside by a whole copy, as on a file system without hard links.
TEST(SaveRestoreKillTest, AKillAtEveryWriteOfARestoreLeavesTheCopysCoinsForTheNextStart) {
  for (const bool hardLinks : {true, false})
    for (const bool missing : {false, true}) {
      for (int step = 1; step <= 5; ++step) {
        SCOPED_TRACE(std::string(hardLinks ? "" : "no hard links, ") +
                     (missing ? "missing" : "damaged") + " file, killed after step " +
                     std::to_string(step));
        test::TempFolder folder;
        const fs::path file = folder / SaveFile::kFileName;
        { SaveFile(file).Save("Money", 701); }
        { SaveFile start(file); }  // keeps the copy
        const std::string copy = test::FileBytes(file.string() + ".bak");
        if (missing) {
          fs::remove(file);
        } else {
          std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(8192, 'x');
        }
        if (missing && (step == 2 || step == 3)) continue;  // nothing to keep aside
        StartKilledAt(file, step, hardLinks);

        SaveFile next(file);
        EXPECT_EQ(next.Load<int>("Money", -1), 701);
        EXPECT_FALSE(fs::exists(file.string() + ".restoring"));
        EXPECT_EQ(test::FileBytes(file.string() + ".bak"), copy);
      }
    }
}

// A log left beside a missing save by another database is set aside, not replayed into the copy
// put back in its place.
TEST(SaveRestoreKillTest, AStrayLogWithoutItsDatabaseIsSetAside) {
  test::TempFolder folder;
  const fs::path file = folder / SaveFile::kFileName;
  { SaveFile(file).Save("Money", 701); }
  { SaveFile start(file); }
  fs::remove(file);
  {
    SQLite::Database other((folder / "other.db").string(),
                           SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    other.exec("PRAGMA journal_mode=WAL");
    other.exec("CREATE TABLE entries(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    other.exec("INSERT INTO entries VALUES('Money', '0')");
    fs::copy_file(folder / "other.db-wal", file.string() + "-wal");
  }
  SaveFile save(file);
  EXPECT_EQ(save.Load<int>("Money", -1), 701);
  int strays = 0;
  for (const auto& entry : fs::directory_iterator(folder.Path()))
    strays += entry.path().filename().string().starts_with("save.db-wal.stray-");
  EXPECT_EQ(strays, 1);
}

}  // namespace
}  // namespace zabo
