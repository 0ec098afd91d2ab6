#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <string>

#include "helpers/RunZabo.h"
#include "helpers/TempFolder.h"
#include "platform/storage/SaveFile.h"

namespace zabo::test {
namespace {

namespace fs = std::filesystem;

const std::string kGame =
    "--headless --autoplay --games 1 --seed 5 --dt 0.0166667 --frames 100000 --lang English "
    "--log-level error --data-dir ";

std::vector<fs::path> DamagedFiles(const TempFolder& data) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(data.Path()))
    if (entry.path().filename().string().starts_with("save.db.damaged-"))
      found.push_back(entry.path());
  return found;
}

void PrepareSave(const TempFolder& data) {
  SaveFile save(data / SaveFile::kFileName);
  save.Save("SaveDataVersion", 1);
  save.Save("Level", 1);
  save.Save("Money", 1234);
  save.Save("StageScoreKey0-normal", 5000);
}

// Another program holds the save file's write lock for the whole run: the game plays through
// the end screens, tells the player, and the file keeps what it held.
TEST(SaveTroubleRunTest, AGameWhoseSaveIsNotWrittenPlaysToTheEndAndTheFileKeepsItsValues) {
  TempFolder data;
  PrepareSave(data);
  int status = 0;
  std::string output;
  {
    SQLite::Database other((data / SaveFile::kFileName).string(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    output = RunZabo(kGame + data.Path().string(), status);
    other.exec("ROLLBACK");
  }
  ASSERT_EQ(status, 0) << output;
  EXPECT_TRUE(std::regex_search(output, std::regex("scene=Title state=STOP .* games=1 ")))
      << output;
  EXPECT_NE(output.find("[error] Your progress could not be saved (another program is holding "
                        "the file)."),
            std::string::npos)
      << output;

  SaveFile next(data / SaveFile::kFileName);
  EXPECT_EQ(next.Load<int>("Money"), 1234);
  EXPECT_EQ(next.Load<int>("StageScoreKey0-normal"), 5000);
  EXPECT_TRUE(DamagedFiles(data).empty());
}

// Each start that finds the file sound keeps a copy; a file overwritten with random bytes or cut
// to nothing is replaced by it, the player is told where the damaged one went, and plays on with
// those coins.
TEST(SaveTroubleRunTest, AnOverwrittenOrEmptiedSaveComesBackFromTheCopyOfTheLastStart) {
  std::string random(8192, '\0');
  std::mt19937 bytes(3);
  for (char& c : random) c = static_cast<char>(bytes());
  for (const std::string& damage : {random, std::string()}) {
    SCOPED_TRACE(damage.empty() ? "emptied" : "overwritten");
    TempFolder data;
    PrepareSave(data);
    int status = 0;
    const std::string start =
        RunZabo("--headless --frames 5 --data-dir " + data.Path().string(), status);
    ASSERT_EQ(status, 0) << start;
    std::ofstream(data / SaveFile::kFileName, std::ios::binary | std::ios::trunc) << damage;

    const std::string output = RunZabo(kGame + data.Path().string(), status);
    ASSERT_EQ(status, 0) << output;
    const auto aside = DamagedFiles(data);
    ASSERT_EQ(aside.size(), 1u) << output;
    std::ifstream kept(aside[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damage);
    EXPECT_NE(output.find("[error] Your save data was damaged, so its last good copy was put "
                          "back. The damaged file was kept as\n" +
                          aside[0].string()),
              std::string::npos)
        << output;
    std::smatch paid;
    ASSERT_TRUE(std::regex_search(output, paid, std::regex("games=1 coins=([0-9]+)"))) << output;
    EXPECT_GT(std::stoi(paid[1].str()), 1234);
    EXPECT_EQ(SaveFile(data / SaveFile::kFileName).Load<int>("Money"), std::stoi(paid[1].str()));
  }
}

// Coins stored as text are damage of the coins alone: the game brings back the last start's
// coins from the copy, says so, and plays on with them.
TEST(SaveTroubleRunTest, WrongTypedCoinsComeBackFromTheCopyOfTheLastStart) {
  TempFolder data;
  PrepareSave(data);
  int status = 0;
  const std::string start =
      RunZabo("--headless --frames 5 --data-dir " + data.Path().string(), status);
  ASSERT_EQ(status, 0) << start;
  KeyValueStore(data / SaveFile::kFileName).Write({{"Money", "\"698\""}});

  const std::string output = RunZabo(kGame + data.Path().string(), status);
  ASSERT_EQ(status, 0) << output;
  EXPECT_NE(output.find("[error] Part of your save data (coins) was damaged, so it was put back "
                        "from the last good copy."),
            std::string::npos)
      << output;
  EXPECT_NE(output.find("\"698\""), std::string::npos) << output;
  std::smatch paid;
  ASSERT_TRUE(std::regex_search(output, paid, std::regex("games=1 coins=([0-9]+)"))) << output;
  EXPECT_GT(std::stoi(paid[1].str()), 1234);
}

// Values of the wrong type or range in the save stop no game: each is logged with its key, reads
// as its default and is written over by the game's own values.
TEST(SaveTroubleRunTest, UnusableStoredValuesStopNoGame) {
  TempFolder data;
  PrepareSave(data);
  KeyValueStore(data / SaveFile::kFileName)
      .Write({{"Money", "abc"},
              {"StageScoreKey0-normal", "{"},
              {"StageScoreKey0-item", "99999999999"},
              {"ZaboItems", "[{\"id\":1,\"count\":[]}]"}});
  int status = 0;
  const std::string output = RunZabo(kGame + data.Path().string(), status);
  ASSERT_EQ(status, 0) << output;
  EXPECT_TRUE(std::regex_search(output, std::regex("state=STOP score=[1-9][0-9]* .*games=1 ")))
      << output;
  for (const char* key : {"Money", "StageScoreKey0-normal"})
    EXPECT_NE(output.find("the value under key \"" + std::string(key) + "\" is unusable"),
              std::string::npos)
        << key << output;
  EXPECT_NE(output.find("[error] Part of your save data (coins) was damaged and no good copy of "
                        "it was left"),
            std::string::npos)
      << output;
  const SaveFile save(data / SaveFile::kFileName);
  EXPECT_GT(save.Load<int>("Money"), 0);
  EXPECT_GT(save.Load<int>("StageScoreKey0-normal"), 0);
}

// A log of another program's database copied in beside the save is kept aside by the game, not
// replayed into it: the coins stay, the player hears where the log went, and the next run is
// quiet.
TEST(SaveTroubleRunTest, AnotherDatabasesLogBesideTheSaveIsKeptAsideAndTheCoinsStay) {
  TempFolder data;
  PrepareSave(data);
  {
    SQLite::Database other((data / "other.db").string(),
                           SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    other.exec("PRAGMA journal_mode=WAL");
    other.exec("CREATE TABLE scores(name TEXT, points INT)");
    other.exec("INSERT INTO scores VALUES('Money', 0)");
    fs::copy_file(data / "other.db-wal", data / "save.db-wal");
  }
  int status = 0;
  const std::string first =
      RunZabo("--headless --frames 5 --lang English --data-dir " + data.Path().string(), status);
  ASSERT_EQ(status, 0) << first;
  EXPECT_NE(first.find("coins=1234"), std::string::npos) << first;
  EXPECT_NE(first.find("[error] A file left beside your save data belonged to other data and "
                       "would have overwritten your progress, so it was kept aside as\n" +
                       (data / "save.db-wal.damaged-").string()),
            std::string::npos)
      << first;
  const std::string next =
      RunZabo("--headless --frames 5 --lang English --data-dir " + data.Path().string(), status);
  EXPECT_NE(next.find("coins=1234"), std::string::npos) << next;
  EXPECT_EQ(next.find("kept aside"), std::string::npos) << next;
}

}  // namespace
}  // namespace zabo::test
