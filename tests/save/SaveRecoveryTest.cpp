/*
 * Damages a save file in a temporary folder, starts the game on it and checks what the player gets
 * back. Each case spoils the file, opens it through GameStart, then compares the counts, the
 * notices taken from the SaveFile and the bytes of the save and its copy. Where a repair or a
 * fresh value is expected to last, a second start on the same file checks what was written. Starts
 * on one file follow each other in scopes of their own, so that one has quit before the next opens
 * it.
 */
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "app/GameConstants.h"
#include "helpers/SaveOnDisk.h"
#include "helpers/TempFolder.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SaveFile.h"
#include "save/SaveDataManager.h"

namespace zabo {
namespace {

namespace fs = std::filesystem;
using Kind = SaveNotice::Kind;

// One start of the game on a data folder: the save file opened and the game's data set up, as
// the title does.
struct GameStart {
  // The save is opened before the engine is made, because members are built in the order they are
  // declared. The same SaveFile is then shared with the engine's container, which lets a test take
  // the notices of the very save the game runs on.
  explicit GameStart(const fs::path& file, const SaveFile::Options& options = Options())
      : save(std::make_shared<SaveFile>(file, options)), engine(EngineConfig{1, 0.02f}) {
    engine.ProjectContainer().BindInstance<SaveFile>(save);
    engine.RegisterScene({"Empty", nullptr, [](Engine&) {}});
    engine.LoadScene("Empty");
    engine.Frame();
    // Fetched only once the engine has a scene and a frame behind it. The pointer is borrowed and
    // is not deleted here.
    data = SaveDataManager::Instance();
    data->Initialize();
  }
  // A test that needs other options starts from these and changes one, as the full-disk test does,
  // so that the check for a good copy stays in force.
  static SaveFile::Options Options() {
    SaveFile::Options options;
    options.soundData = SaveDataManager::SoundForGoodCopy;
    return options;
  }
  std::shared_ptr<SaveFile> save;
  Engine engine;
  SaveDataManager* data = nullptr;
};

// The old file goes first: SQLite's OPEN_CREATE opens a database that already exists, and the SQL
// would then run beside the player's own tables. The connection closes on return, before any start
// opens the file.
void WriteDatabase(const fs::path& file, const char* sql) {
  fs::remove(file);
  SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db.exec(sql);
}

// The name is more than a label for failures: the test without a copy leaves out the case called
// "deleted" by comparing it.
struct Damage {
  const char* name;
  std::function<void(const fs::path&)> apply;
  bool isDamage = true;  // false: the file is sound and holds the player's data itself
};

// SQLite's file header is 100 bytes long and its default page 4096, so the cuts range from nothing
// at all, through a bare header, to the beginning of a database.
const std::vector<Damage>& Damages() {
  static const std::vector<Damage> damages = {
      {"cut to 0 bytes", [](const fs::path& f) { fs::resize_file(f, 0); }},
      {"cut to 1 byte", [](const fs::path& f) { fs::resize_file(f, 1); }},
      {"cut to 100 bytes", [](const fs::path& f) { fs::resize_file(f, 100); }},
      {"cut to 4096 bytes", [](const fs::path& f) { fs::resize_file(f, 4096); }},
      {"deleted", [](const fs::path& f) { fs::remove(f); }},
      {"an empty database", [](const fs::path& f) { WriteDatabase(f, "PRAGMA user_version=7"); }},
      {"another program's database",
       [](const fs::path& f) {
         // A sound database, but not the game's. "Money" is only text in a row here and must not
         // be read as the player's count.
         WriteDatabase(f,
                       "CREATE TABLE scores(name TEXT, points INT);"
                       "INSERT INTO scores VALUES('Money', 1)");
       }},
      {"no version but coins",
       [](const fs::path& f) {
         // 375 and 2 differ from the copy's 590 and 3, so a wrongful restore from the copy would
         // show in the counts.
         fs::remove(f);
         SaveFile save(f);
         save.Save("Money", 375);
         save.Save("Level", 2);
       },
       false},
  };
  return damages;
}

// A player with 590 coins at shop level 3, whose last start kept a good copy of the save.
class SaveRecoveryTest : public ::testing::Test {
 protected:
  SaveRecoveryTest() {
    {
      // The tests look for these figures: 590 coins, level 3 after two level-ups, and 12 diamonds.
      // The inner braces end this start before the save is opened again.
      GameStart first(File());
      first.data->SaveAddMoney(590);
      first.data->LevelUpShop();
      first.data->LevelUpShop();
      first.data->SaveAddDiamond(12);
    }
    { SaveFile start(File()); }  // the copy is taken here
  }
  fs::path File() const { return folder_ / SaveFile::kFileName; }
  fs::path Copy() const { return File().string() + ".bak"; }
  // The save as the copy has it, with nothing kept aside from an earlier case, then `damage`.
  void Apply(const Damage& damage) {
    // Without overwrite_existing, copy_file fails when the target is already there.
    if (fs::exists(File())) fs::copy_file(Copy(), File(), fs::copy_options::overwrite_existing);
    for (const auto& entry : fs::directory_iterator(folder_.Path()))
      if (entry.path().filename().string().find(".damaged-") != std::string::npos)
        fs::remove(entry.path());
    damage.apply(File());
  }
  int DamagedFiles() const {
    int found = 0;
    for (const auto& entry : fs::directory_iterator(folder_.Path()))
      found += entry.path().filename().string().starts_with("save.db.damaged-");
    return found;
  }

  test::TempFolder folder_;
};

// A spoilt save must be replaced by the copy and kept aside byte for byte, with one notice. The
// sound save in the list must be left alone, although a copy with more coins lies beside it.
TEST_F(SaveRecoveryTest, ASaveHoldingNoGameDataComesBackFromItsCopy) {
  const std::string copy = test::FileBytes(Copy());
  // With an empty copy the byte comparisons below would prove nothing.
  ASSERT_FALSE(copy.empty());
  for (const Damage& damage : Damages()) {
    SCOPED_TRACE(damage.name);
    Apply(damage);
    // Noted before the start, which puts a file back at this path. For "deleted" it is false, and
    // no file is expected aside.
    const bool wasThere = fs::exists(File());
    const std::string damaged = test::FileBytes(File());
    {
      GameStart start(File());
      const auto notices = start.save->TakeNotices();
      if (!damage.isDamage) {
        EXPECT_EQ(start.data->GetMoney(), 375);
        EXPECT_EQ(start.data->GetShopLevel(), 2);
        EXPECT_TRUE(notices.empty());
        EXPECT_EQ(DamagedFiles(), 0);
        continue;
      }
      EXPECT_EQ(start.data->GetMoney(), 590);
      EXPECT_EQ(start.data->GetShopLevel(), 3);
      ASSERT_EQ(notices.size(), 1u);
      EXPECT_EQ(notices[0].kind, Kind::Restored);
      EXPECT_EQ(DamagedFiles(), wasThere ? 1 : 0);
      if (wasThere) {
        EXPECT_EQ(test::FileBytes(notices[0].movedAside), damaged);
      }
      EXPECT_EQ(test::FileBytes(Copy()), copy);
    }
    // The restored save must now be on disk: the same coins, and nothing more to tell.
    GameStart next(File());
    EXPECT_EQ(next.data->GetMoney(), 590);
    EXPECT_TRUE(next.save->TakeNotices().empty());
  }
}

// On a disk too full for the restore the player plays on the copy's data, told that it is kept in
// memory only; nothing is written over, and the next start with room puts the copy back.
TEST_F(SaveRecoveryTest, ADamagedSaveOnAFullDiskComesBackAtTheNextStartWithRoom) {
  const std::string copy = test::FileBytes(Copy());
  SaveFile::Options full = GameStart::Options();
  // Throws at whichever restore step comes first, whatever its number, so a full disk is imitated
  // without filling one.
  full.beforeRestoreStep = [](int) {
    throw fs::filesystem_error("write", std::make_error_code(std::errc::no_space_on_device));
  };
  for (const Damage& damage : Damages()) {
    if (!damage.isDamage) continue;
    SCOPED_TRACE(damage.name);
    Apply(damage);
    const bool wasThere = fs::exists(File());
    const std::string damaged = test::FileBytes(File());
    {
      GameStart start(File(), full);
      EXPECT_EQ(start.data->GetMoney(), 590);
      EXPECT_EQ(start.data->GetShopLevel(), 3);
      const auto notices = start.save->TakeNotices();
      ASSERT_EQ(notices.size(), 1u);
      EXPECT_EQ(notices[0].kind, Kind::NotRestored);
      EXPECT_EQ(notices[0].fault, StoreFault::DiskFull);
      // These 10 coins live in memory only. The next start must show 590, not 600.
      start.data->SaveAddMoney(10);
    }
    // Looked at after the start has quit, so a write made on quitting would be noticed as well.
    EXPECT_EQ(fs::exists(File()), wasThere);
    EXPECT_EQ(test::FileBytes(File()), damaged);
    EXPECT_EQ(test::FileBytes(Copy()), copy);
    EXPECT_EQ(DamagedFiles(), 0);

    GameStart next(File());
    EXPECT_EQ(next.data->GetMoney(), 590);
    EXPECT_EQ(next.data->GetShopLevel(), 3);
    const auto notices = next.save->TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, Kind::Restored);
    EXPECT_EQ(test::FileBytes(Copy()), copy);
  }
}

TEST_F(SaveRecoveryTest, WithoutACopyAFreshSaveStartsAndThePlayerIsTold) {
  for (const Damage& damage : Damages()) {
    // Compared as a std::string, since == on two char pointers would compare addresses.
    if (std::string(damage.name) == "deleted") continue;  // that is any first start
    SCOPED_TRACE(damage.name);
    // Only the save itself is brought to this folder, so no ".bak" lies beside it.
    test::TempFolder folder;
    const fs::path file = folder / SaveFile::kFileName;
    fs::copy_file(File(), file);
    damage.apply(file);
    GameStart start(file);
    const auto notices = start.save->TakeNotices();
    if (!damage.isDamage) {
      EXPECT_EQ(start.data->GetMoney(), 375);
      EXPECT_TRUE(notices.empty());
      continue;
    }
    EXPECT_EQ(start.data->GetMoney(), GameConstants::INITIAL_MONEY);
    EXPECT_EQ(start.data->GetShopLevel(), GameConstants::INITIAL_SHOP_LEVEL);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, Kind::StartedFresh);
    // Even with nothing to restore from, the spoilt file is kept and not thrown away.
    EXPECT_TRUE(fs::exists(notices[0].movedAside));
  }
}

// A count of the wrong type is damage of that key alone: it comes back from the copy, or starts
// from its initial value without one, and the player is told either way.
TEST_F(SaveRecoveryTest, AWrongTypedCountComesBackFromTheCopy) {
  const std::map<std::string, int> held = {{"Money", 590}, {"Level", 3}, {"Diamond", 12}};
  const std::map<std::string, int> initial = {{"Money", GameConstants::INITIAL_MONEY},
                                              {"Level", GameConstants::INITIAL_SHOP_LEVEL},
                                              {"Diamond", GameConstants::INITIAL_DIAMOND}};
  const std::string copy = test::FileBytes(Copy());
  // Cases without a copy delete the ".bak", so a master is held under another name and put back
  // before each case that needs one.
  const fs::path aside = folder_ / "copy.keep";
  fs::copy_file(Copy(), aside);
  for (const bool withCopy : {true, false}) {
    for (const auto& [key, value] : held) {
      // These are stored as they stand, quotes included. 2147483648 and -2147483649 lie one past
      // either end of a 32-bit int; -1.0 and 1e3 are whole numbers in value but not written as
      // integers.
      for (const char* wrong : {"\"698\"", "1.5", "[1]", "null", "2147483648", "true", "{}", "-1.0",
                                "\"\"", "1e3", "-2147483649", "nonsense"}) {
        SCOPED_TRACE(key + " = " + wrong + (withCopy ? " with a copy" : " without a copy"));
        if (withCopy) fs::copy_file(aside, Copy(), fs::copy_options::overwrite_existing);
        if (!withCopy) fs::remove(Copy());
        // Goes straight to the store, past SaveFile, so that the raw text lands under the key. The
        // temporary store is gone by the end of the statement, before the game opens the file.
        KeyValueStore(File()).Write({{key, wrong}});
        LogCapture log;
        {
          GameStart start(File());
          // With "Money" spoilt, money is 590 with a copy and INITIAL_MONEY without one, while
          // level and diamonds stay 3 and 12 either way.
          const int expected = withCopy ? value : initial.at(key);
          EXPECT_EQ(start.data->GetMoney(), key == "Money" ? expected : 590);
          EXPECT_EQ(start.data->GetShopLevel(), key == "Level" ? expected : 3);
          EXPECT_EQ(start.data->GetDiamond(), key == "Diamond" ? expected : 12);
          const auto notices = start.save->TakeNotices();
          ASSERT_EQ(notices.size(), 1u);
          EXPECT_EQ(notices[0].kind, withCopy ? Kind::ValueRestored : Kind::ValueReset);
          EXPECT_EQ(notices[0].key, key);
          EXPECT_EQ(log.Count(LogLevel::Error, std::string("(") + wrong + ":"), 1);
          if (withCopy) {
            EXPECT_EQ(test::FileBytes(Copy()), copy);
          }
        }
        // No notice now means that the replacement was written to the save, not just used for one
        // run.
        GameStart next(File());
        EXPECT_TRUE(next.save->TakeNotices().empty());
        // Put the held value back for the next case.
        next.save->Save(key, value);
      }
    }
  }
}

}  // namespace
}  // namespace zabo
