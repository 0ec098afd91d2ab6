/*
 * Puts a save file through a held lock, a full disk, missing write access, damage, a table without
 * its key and two competing writers, and checks what survives each. The fixture leaves a closed
 * file with known values, and a test opens its own SaveFile on it or builds another file. Trouble
 * comes from SaveFile::Options or from outside, through a second SQLite connection or overwritten
 * bytes. The checks compare what the open save answers, which notices it hands out and what a
 * later opening finds on disk.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <fstream>
#include <iterator>
#include <random>

#include "helpers/SaveOnDisk.h"
#include "helpers/TempFolder.h"
#include "platform/Log.h"
#include "platform/storage/SaveFile.h"

namespace zabo {
namespace {

namespace fs = std::filesystem;
using Kind = SaveNotice::Kind;

// The generator gives the same bytes for the same seed, so a failure can be repeated; different
// seeds give the file and its copy different damage.
void Overwrite(const fs::path& file, unsigned seed) {
  std::mt19937 random(seed);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (int i = 0; i < 8192; ++i) out.put(static_cast<char>(random()));
}

int DamagedFiles(const fs::path& folder) {
  int found = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    found += entry.path().filename().string().find(".damaged-") != std::string::npos;
  return found;
}

// A save file that holds a player's coins and best score, as a previous run left it.
class SaveFileTroubleTest : public ::testing::Test {
 protected:
  // The save closes when the constructor ends, so a test starts with no connection of the
  // fixture's still open.
  SaveFileTroubleTest() {
    SaveFile save(File());
    save.Save("Money", 1234);
    save.Save("StageScoreKey0-normal", 5000);
  }
  fs::path File() const { return folder_ / SaveFile::kFileName; }
  static SaveFile::Options Quick() {
    SaveFile::Options options;
    // A write that meets a held lock gives up after 20 ms instead of holding up the test.
    options.busyTimeoutMs = 20;
    return options;
  }
  // The next run, with the trouble gone, finds what the file held before.
  void ExpectTheFileAsBefore() {
    SaveFile next(File());
    // Opened rules out a restore: the values below come from the file itself, not from a copy put
    // back in its place.
    EXPECT_EQ(next.Store().Opening(), StoreOpening::Opened);
    EXPECT_EQ(next.Load<int>("Money"), 1234);
    EXPECT_EQ(next.Load<int>("StageScoreKey0-normal"), 5000);
    EXPECT_EQ(DamagedFiles(folder_.Path()), 0);
  }
  // Taking the notices also clears them, so a second call in one test sees just what was raised
  // since. The size is asserted first because the lines after it index the first element.
  static void ExpectOneNotice(SaveFile& save, Kind kind, StoreFault fault) {
    const auto notices = save.TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, kind);
    EXPECT_EQ(notices[0].fault, fault);
  }

  test::TempFolder folder_;
};

TEST_F(SaveFileTroubleTest, WritesDuringAHeldLockWaitAndGoWithTheNextWriteThatWorks) {
  SQLite::Database other(File().string(), SQLite::OPEN_READWRITE);
  SaveFile save(File(), Quick());
  // The lock is taken after the save has opened, so it hits the writes and not the opening.
  other.exec("BEGIN EXCLUSIVE");
  const std::string before = test::FileBytes(File());
  LogCapture log;
  save.Save("Money", 1300);
  // The update builds on the value waiting in memory, 1300 + 5 = 1305; starting from the file's
  // 1234 would give 1239.
  const auto total = save.Update<int>("Money", [](std::optional<int> m) { return *m + 5; });
  EXPECT_EQ(total, 1305);
  EXPECT_EQ(save.Load<int>("Money"), 1305);
  save.DeleteKey("StageScoreKey0-normal");
  EXPECT_FALSE(save.HasKey("StageScoreKey0-normal"));
  EXPECT_TRUE(save.HasWaitingWrites());
  // Three changes were refused by now, yet they raise a single notice.
  ExpectOneNotice(save, Kind::NotWritten, StoreFault::Locked);
  EXPECT_GE(log.Count(LogLevel::Error, "waits in memory"), 1);
  EXPECT_EQ(test::FileBytes(File()), before);

  other.exec("ROLLBACK");
  // No flush is called: this write of another key carries the waiting coins and the waiting
  // deletion into the file with it.
  save.Save("Level", 3);
  EXPECT_FALSE(save.HasWaitingWrites());
  EXPECT_TRUE(save.TakeNotices().empty());
  SaveFile next(File());
  EXPECT_EQ(next.Load<int>("Money"), 1305);
  EXPECT_EQ(next.Load<int>("Level"), 3);
  EXPECT_FALSE(next.HasKey("StageScoreKey0-normal"));
}

TEST_F(SaveFileTroubleTest, AFullDiskLeavesTheFileAsItWas) {
  {
    SaveFile::Options full;
    full.maxPageCount = 1;
    SaveFile save(File(), full);
    LogCapture log;
    save.Save<std::string>("Diary", std::string(200000, 'x'));
    // This value is small, but it waits behind the diary that does not fit; the file still holds
    // 1234 afterwards.
    save.Save("Money", 1300);
    EXPECT_EQ(save.Load<std::string>("Diary").size(), 200000u);
    EXPECT_EQ(save.Load<int>("Money"), 1300);
    ExpectOneNotice(save, Kind::NotWritten, StoreFault::DiskFull);
    EXPECT_EQ(log.Count(LogLevel::Error, "moved aside"), 0);
  }
  ExpectTheFileAsBefore();
}

TEST_F(SaveFileTroubleTest, AFileWithoutWriteAccessIsReadAndNeverTouched) {
  const std::string before = test::FileBytes(File());
  {
    SaveFile::Options readOnly;
    readOnly.readOnly = true;
    SaveFile save(File(), readOnly);
    EXPECT_EQ(save.Store().Opening(), StoreOpening::ReadOnly);
    // The notice is there before anything is saved, so opening alone raises it.
    ExpectOneNotice(save, Kind::NotWritten, StoreFault::NoAccess);
    EXPECT_EQ(save.Load<int>("Money"), 1234);
    save.Save("Money", 1300);
    EXPECT_EQ(save.Load<int>("Money"), 1300);
    EXPECT_TRUE(save.TakeNotices().empty());  // told once
  }
  EXPECT_EQ(test::FileBytes(File()), before);
  ExpectTheFileAsBefore();
}

// Each start that finds the file sound keeps a copy of it; damage brings back that copy, with the
// coins of that start, unless the copy is damaged too or holds nothing.
TEST_F(SaveFileTroubleTest, ADamagedFileIsReplacedByItsLastGoodCopy) {
  for (const char* copyState : {"sound", "damaged", "empty"}) {
    SCOPED_TRACE(std::string("copy ") + copyState);
    // True for the empty copy as well: neither state has anything to restore, so both must end in
    // a fresh start.
    const bool copyDamagedToo = std::string(copyState) != "sound";
    test::TempFolder folder;
    const fs::path file = folder / SaveFile::kFileName;
    { SaveFile(file).Save("Money", 120); }
    {
      SaveFile start(file);  // the copy is taken here, with 120
      start.Save("Money", 200);
    }
    Overwrite(file, 11);
    const std::string damaged = test::FileBytes(file);
    if (std::string(copyState) == "damaged") Overwrite(file.string() + ".bak", 12);
    if (std::string(copyState) == "empty") {
      // The sound copy has to go first, or CREATE TABLE would fail on the table it already holds.
      fs::remove(file.string() + ".bak");
      SQLite::Database((file.string() + ".bak"), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
          .exec("CREATE TABLE entries(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    }

    LogCapture log;
    SaveFile save(file);
    const auto notices = save.TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, copyDamagedToo ? Kind::StartedFresh : Kind::Restored);
    EXPECT_EQ(test::FileBytes(notices[0].movedAside), damaged);
    // A restore gives 120, not 200, because 200 was saved after the copy had been taken.
    EXPECT_EQ(save.Find<int>("Money"), copyDamagedToo ? std::nullopt : std::optional(120));
    EXPECT_EQ(log.Count(LogLevel::Error, "moved aside as " + notices[0].movedAside.string()), 1);
    save.Save("Money", 130);
    EXPECT_FALSE(save.HasWaitingWrites());
  }
}

TEST_F(SaveFileTroubleTest, AnEntriesTableWithoutItsKeyIsRebuiltKeepingTheLastValues) {
  {
    SQLite::Database db((folder_ / "old.db").string(),
                        SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Without a primary key the table accepts two rows for Money, 5 and then 6; the rebuild must
    // keep the later one.
    db.exec("CREATE TABLE entries(key TEXT, value TEXT)");
    db.exec("INSERT INTO entries VALUES('Money', '5'), ('Level', '2'), ('Money', '6')");
  }
  LogCapture log;
  SaveFile save(folder_ / "old.db");
  EXPECT_EQ(log.Count(LogLevel::Error, "rebuilt"), 1);
  EXPECT_EQ(save.Load<int>("Money"), 6);
  EXPECT_EQ(save.Load<int>("Level"), 2);
  save.Save("Money", 7);
  EXPECT_FALSE(save.HasWaitingWrites());
  // A second opening must find 7, which shows that the write replaced the rebuilt row on disk and
  // not just in memory.
  EXPECT_EQ(SaveFile(folder_ / "old.db").Load<int>("Money"), 7);
}

// Two processes that add to one key through their own connections, each addition one
// transaction: not one addition may be lost.
TEST_F(SaveFileTroubleTest, ConcurrentAdditionsFromTwoProcessesAllCount) {
  constexpr int kAdditions = 150;
  std::vector<pid_t> children;
  for (int process = 0; process < 2; ++process) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // Each child opens its own connection after the fork, since an SQLite connection must not be
    // carried across one.
    if (child == 0) {
      int status = 0;
      {
        SaveFile::Options patient;
        // The long timeout lets a child wait for its turn; a refused write would leave a notice
        // and make the child report failure.
        patient.busyTimeoutMs = 10000;
        SaveFile save(File(), patient);
        for (int i = 0; i < kAdditions; ++i)
          save.Update<int>("Money", [](std::optional<int> m) { return m.value_or(0) + 1; });
        // Read while the save is still open; the inner scope then closes it, which _exit would not
        // do.
        status = save.HasWaitingWrites() || save.HasNotices() ? 1 : 0;
      }
      // Leaves without unwinding, so the child neither runs the fixture's destructors nor goes on
      // with the test.
      _exit(status);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // Both children have ended by now, so the total is final: 1234 + 2 * 150 = 1534. A lost addition
  // would make it smaller.
  EXPECT_EQ(SaveFile(File()).Load<int>("Money"), 1234 + 2 * kAdditions);
}

}  // namespace
}  // namespace zabo
