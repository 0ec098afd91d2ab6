#include <gtest/gtest.h>

#include <fstream>

#include "helpers/TempFolder.h"
#include "platform/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"

namespace zabo {
namespace {

class PreferencesTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return folder_ / Preferences::kFileName; }
  test::TempFolder folder_;
};

TEST_F(PreferencesTest, OnlySavedValuesSurviveReopening) {
  {
    Preferences prefs(File());
    prefs.SetInt("HouseAd_LaunchAppKey", 3);
    prefs.SetString("HouseAd_BeforeDisplayTimerKey", "2024/05/01 10:00:00");
    prefs.Save();
    prefs.SetInt("HouseAd_LaunchAppKey", 4);  // set after the save, never saved
    prefs.SetInt("LaunchCountForReview", 1);
    // Pending values are seen at once.
    EXPECT_EQ(prefs.GetInt("HouseAd_LaunchAppKey"), 4);
    EXPECT_TRUE(prefs.HasKey("LaunchCountForReview"));
  }
  Preferences prefs(File());
  EXPECT_EQ(prefs.GetInt("HouseAd_LaunchAppKey"), 3);
  EXPECT_EQ(prefs.GetString("HouseAd_BeforeDisplayTimerKey"), "2024/05/01 10:00:00");
  EXPECT_FALSE(prefs.HasKey("LaunchCountForReview"));
  EXPECT_EQ(prefs.GetInt("LaunchCountForReview", -1), -1);
}

// The counters a damaged or emptied file held come back from the copy of the last start.
TEST_F(PreferencesTest, ADamagedOrEmptiedFileComesBackFromItsGoodCopy) {
  for (const bool emptied : {false, true}) {
    SCOPED_TRACE(emptied ? "emptied" : "overwritten");
    test::TempFolder folder;
    const auto file = folder / Preferences::kFileName;
    {
      Preferences prefs(file);
      prefs.SetInt("LaunchCountForReview", 7);
      prefs.Save();
    }
    { Preferences start(file); }  // the copy is taken here
    if (emptied)
      std::filesystem::resize_file(file, 0);
    else
      std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(8192, 'x');
    EXPECT_EQ(Preferences(file).GetInt("LaunchCountForReview"), 7);
  }
}

TEST_F(PreferencesTest, ValueOfAnotherTypeGivesTheDefaultWithAWarning) {
  Preferences prefs(File());
  prefs.SetString("ReviewCompletedKey", "yes");
  prefs.SetInt("Count", 5);
  LogCapture log;
  EXPECT_EQ(prefs.GetInt("ReviewCompletedKey", 7), 7);
  EXPECT_EQ(prefs.GetString("Count", "none"), "none");
  EXPECT_EQ(log.Count(LogLevel::Warning, "ReviewCompletedKey"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Count"), 1);
}

// The preferences follow the save file's rules: damage without a good copy is moved aside and a
// fresh file started, whose copy is taken only once it holds something.
TEST_F(PreferencesTest, ADamagedFileIsMovedAsideAndAFreshOneStarted) {
  std::ofstream(File(), std::ios::binary) << std::string(4096, '\x5a');
  LogCapture log;
  {
    Preferences prefs(File());
    EXPECT_FALSE(prefs.HasKey("LaunchCountForReview"));
    prefs.SetInt("LaunchCountForReview", 2);
    prefs.Save();
    EXPECT_FALSE(prefs.HasUnsavedChanges());
  }
  EXPECT_EQ(log.Count(LogLevel::Error, "moved aside"), 1);
  EXPECT_FALSE(std::filesystem::exists(File().string() + ".bak"));
  EXPECT_EQ(Preferences(File()).GetInt("LaunchCountForReview"), 2);
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
    aside += entry.path().filename().string().starts_with("prefs.db.damaged-");
  EXPECT_EQ(aside, 1);
  EXPECT_TRUE(std::filesystem::exists(File().string() + ".bak"));
}

TEST(DataFolderTest, OverrideIsCreatedAndUsed) {
  test::TempFolder folder;
  const auto inner = folder / "nested/data";
  DataFolder::Override(inner);
  EXPECT_EQ(DataFolder::Path(), inner);
  EXPECT_TRUE(std::filesystem::is_directory(inner));
  DataFolder::Override({});
}

// A folder the player named is where the saves go or nowhere: never a folder of the working
// directory that nobody asked for.
TEST(DataFolderTest, AGivenFolderThatCannotBeMadeIsKeptAndLogged) {
  test::TempFolder folder;
  std::ofstream(folder / "file") << "in the way";
  const auto blocked = folder / "file/data";
  EXPECT_NE(DataFolder::Prepare(blocked), "");
  LogCapture log;
  DataFolder::Override(blocked);
  EXPECT_EQ(DataFolder::Path(), blocked);
  EXPECT_EQ(log.Count(LogLevel::Error, blocked.string()), 1);
  DataFolder::Override({});
}

}  // namespace
}  // namespace zabo
