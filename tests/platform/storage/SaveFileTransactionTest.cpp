#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "helpers/SaveOnDisk.h"
#include "helpers/TempFolder.h"
#include "platform/Log.h"
#include "platform/storage/SaveFile.h"

namespace zabo {
namespace {

namespace fs = std::filesystem;

// A player's coins, shop level and best score, as a previous run left them.
class SaveFileTransactionTest : public ::testing::Test {
 protected:
  SaveFileTransactionTest() {
    SaveFile save(File());
    save.Save("Money", 1000);
    save.Save("Level", 1);
    save.Save("StageScoreKey0-normal", 5000);
  }
  fs::path File() const { return folder_ / SaveFile::kFileName; }
  static SaveFile::Options Quick() {
    SaveFile::Options options;
    options.busyTimeoutMs = 0;
    return options;
  }
  std::optional<std::string> OnDisk(const std::string& key) const {
    return test::OnDisk(File(), key);
  }
  // Spends 300 coins on a level, and drops the best score, as one write.
  static void LevelUp(SaveFile& save) {
    save.Transaction([&] {
      const auto coins = save.Update<int>("Money", [](std::optional<int> m) { return *m - 300; });
      ASSERT_EQ(coins, 700);
      EXPECT_EQ(save.Load<int>("Money"), 700);  // reads see the transaction's own changes
      save.Transaction([&] { save.Save("Level", save.Load<int>("Level") + 1); });  // joins
      save.DeleteKey("StageScoreKey0-normal");
      save.Flush();  // nothing of it goes ahead on its own
    });
  }
  void ExpectLevelledUp() const {
    EXPECT_EQ(OnDisk("Money"), "700");
    EXPECT_EQ(OnDisk("Level"), "2");
    EXPECT_EQ(OnDisk("StageScoreKey0-normal"), std::nullopt);
  }
  void ExpectAsBefore() const {
    EXPECT_EQ(OnDisk("Money"), "1000");
    EXPECT_EQ(OnDisk("Level"), "1");
    EXPECT_EQ(OnDisk("StageScoreKey0-normal"), "5000");
  }

  test::TempFolder folder_;
};

TEST_F(SaveFileTransactionTest, EveryChangeOfTheBodyIsOneCommit) {
  SaveFile save(File());
  const auto commits = save.Store().Commits();
  LevelUp(save);
  EXPECT_EQ(save.Store().Commits(), commits + 1);
  ExpectLevelledUp();
  EXPECT_FALSE(save.HasWaitingWrites());

  save.Transaction([] {});  // the single-key writes are as they were: one commit each
  save.Save("Money", 1);
  save.Update<int>("Level", [](std::optional<int> l) { return *l + 1; });
  EXPECT_EQ(save.Store().Commits(), commits + 4);
}

TEST_F(SaveFileTransactionTest, ABodyThatThrowsChangesNothing) {
  SaveFile save(File());
  const auto commits = save.Store().Commits();
  EXPECT_THROW(save.Transaction([&] {
    save.Save("Money", 0);
    save.Save("Level", 9);
    save.Load<int>("NoSuchKey");
  }),
               std::runtime_error);
  EXPECT_EQ(save.Store().Commits(), commits);
  EXPECT_EQ(save.Load<int>("Money"), 1000);
  EXPECT_FALSE(save.HasWaitingWrites());
  ExpectAsBefore();
  LevelUp(save);  // and the next one works as usual
  ExpectLevelledUp();
}

// The file refuses the commit: before it starts (another connection holds the lock) or half-way,
// after the first key was written (a full disk). Either way the file keeps neither change, the
// game goes on with both in memory, and both go together with the next write that works.
TEST_F(SaveFileTransactionTest, ARefusedCommitLeavesNeitherChangeInTheFile) {
  {
    SaveFile save(File(), Quick());
    std::optional<test::HeldWriteLock> other(std::in_place, File());
    LogCapture log;
    LevelUp(save);
    EXPECT_EQ(save.Load<int>("Money"), 700);  // once, though the body ran twice
    EXPECT_EQ(save.Load<int>("Level"), 2);
    EXPECT_TRUE(save.HasWaitingWrites());
    ASSERT_EQ(save.TakeNotices().size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, "waits in memory"), 1);
    ExpectAsBefore();

    other.reset();
    const auto commits = save.Store().Commits();
    save.Flush();
    EXPECT_EQ(save.Store().Commits(), commits + 1);
    ExpectLevelledUp();
  }
  {
    SaveFile save(File());
    save.Save("Money", 1000);
    save.Save("Level", 1);
    save.Save("StageScoreKey0-normal", 5000);
  }
  {
    SaveFile::Options full;
    full.maxPageCount = 1;
    SaveFile save(File(), full);
    LogCapture log;
    save.Transaction([&] {
      save.Save("Money", 1);
      save.Save<std::string>("Notes", std::string(200000, 'x'));  // after "Money", too big
    });
    EXPECT_EQ(save.Load<int>("Money"), 1);
    EXPECT_TRUE(save.HasWaitingWrites());
    EXPECT_EQ(log.Count(LogLevel::Error, "waits in memory"), 1);
  }  // closed without room: what waits is lost with the run, all of it
  ExpectAsBefore();
  EXPECT_EQ(OnDisk("Notes"), std::nullopt);
}

}  // namespace
}  // namespace zabo
