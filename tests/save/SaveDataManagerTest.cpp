/*
 * Checks the save data manager over a real save file in a temporary folder: first-run keys,
 * defaults, shop level, inventory, coins, diamonds, scores, integer limits and damaged values. The
 * tests act through store_ and often look through file_ at what was stored under a key, since both
 * work on the same SaveFile. The damage tests first put raw text into that file through a separate
 * KeyValueStore, then go back to the manager to see what it makes of it.
 */
#include "save/SaveDataManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "app/GameConstants.h"
#include "helpers/TempFolder.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SaveFile.h"

namespace zabo {
namespace {

class SaveDataManagerTest : public ::testing::Test {
 protected:
  SaveDataManagerTest()
      : file_(std::make_shared<SaveFile>(folder_.Path() / SaveFile::kFileName)),
        engine_(EngineConfig{1, 0.02f}) {
    // The file is bound before the scene loads and the first frame runs, and the manager is
    // fetched only after that, so it works on this test's file.
    engine_.ProjectContainer().BindInstance<SaveFile>(file_);
    engine_.RegisterScene({"Empty", nullptr, [](Engine&) {}});
    engine_.LoadScene("Empty");
    engine_.Frame();
    store_ = SaveDataManager::Instance();
  }
  // Sorted so that the comparison does not depend on the order in which the file lists its keys.
  std::vector<std::string> SortedKeys() const {
    auto keys = file_->Keys();
    std::sort(keys.begin(), keys.end());
    return keys;
  }

  // Members are destroyed in reverse order, so the engine goes before the file and the file before
  // its folder. The constructor also needs the folder first, to build the path.
  test::TempFolder folder_;
  std::shared_ptr<SaveFile> file_;
  Engine engine_;
  SaveDataManager* store_ = nullptr;
};

TEST_F(SaveDataManagerTest, FirstRunWritesExactlyTheInitialKeys) {
  ASSERT_NE(store_, nullptr);
  int moneyEvents = 0;
  store_->MoneyUpdated.Add([&] { ++moneyEvents; });
  store_->Initialize();
  EXPECT_EQ(SortedKeys(),
            (std::vector<std::string>{"Level", "LifeLastRecoverTime", "Money", "SaveDataVersion"}));
  EXPECT_EQ(file_->Load<int>("SaveDataVersion"), 1);
  EXPECT_EQ(file_->Load<int>("Level"), GameConstants::INITIAL_SHOP_LEVEL);
  EXPECT_EQ(file_->Load<int>("Money"), GameConstants::INITIAL_MONEY);
  EXPECT_EQ(moneyEvents, 1);

  // The coins are moved off their starting value first, so a second run that wrote the defaults
  // again would show.
  store_->SaveAddMoney(70);
  store_->Initialize();  // a second run changes nothing
  EXPECT_EQ(store_->GetMoney(), 70);
}

TEST_F(SaveDataManagerTest, AbsentKeysGetTheirDefaultsStored) {
  EXPECT_EQ(store_->GetDiamond(), GameConstants::INITIAL_DIAMOND);
  EXPECT_TRUE(file_->HasKey("Diamond"));
  EXPECT_EQ(store_->GetShopLevel(), GameConstants::INITIAL_SHOP_LEVEL);
  EXPECT_TRUE(file_->HasKey("Level"));
  EXPECT_EQ(store_->LoadWatchPointAddedVideoTimes(), 0);
  // Unlike diamonds and the shop level, this counter reads as 0 without being stored.
  EXPECT_FALSE(file_->HasKey("WatchPointAddedVideoTimes"));

  LogCapture log;
  const DateTime recovered = store_->LoadLifeLastRecoverTime();
  EXPECT_EQ(log.Count(LogLevel::Error, "key (life last recover time) not found."), 1);
  // The first read settles on a time and keeps it, so the second returns the same one and adds no
  // log line.
  EXPECT_EQ(store_->LoadLifeLastRecoverTime(), recovered);
  EXPECT_EQ(log.Lines().size(), 1u);

  auto bought = store_->LoadPurchaseProduct();
  EXPECT_TRUE(bought.empty());
  bought.push_back(3);
  EXPECT_FALSE(file_->HasKey("ItemList"));
}

TEST_F(SaveDataManagerTest, ShopLevelStaysWithinItsBounds) {
  // One below the maximum, the first raise succeeds and the next is refused with false, leaving
  // the level as it was.
  file_->Save("Level", GameConstants::MaxShopLevel - 1);
  EXPECT_TRUE(store_->LevelUpShop());
  EXPECT_EQ(store_->GetShopLevel(), GameConstants::MaxShopLevel);
  EXPECT_FALSE(store_->LevelUpShop());
  EXPECT_EQ(store_->GetShopLevel(), GameConstants::MaxShopLevel);

  file_->Save("Level", 0);
  store_->LevelDownShop();
  EXPECT_EQ(store_->GetShopLevel(), 0);
}

TEST_F(SaveDataManagerTest, InventoryKeepsOrderCountsAndRefusals) {
  LogCapture log;
  EXPECT_FALSE(store_->ConsumeItem(4, 1));  // no inventory at all: silent
  EXPECT_TRUE(log.Lines().empty());

  store_->AddItem(2, 1);
  store_->AddItem(2, 1);
  store_->AddItem(1, 1);
  using Item = SaveDataManager::Item;
  // Adding an item already held raises its count in place, so 2 stays ahead of 1: the order is
  // that of first adding, not of the ids.
  EXPECT_EQ(file_->Load<std::vector<Item>>("ZaboItems"), (std::vector<Item>{{2, 2}, {1, 1}}));

  // Using up an item leaves its entry with count 0, so HasItem stays true. The next use is then
  // refused because 0 - 1 is below zero, and not as an unknown item.
  EXPECT_TRUE(store_->ConsumeItem(2, 2));
  EXPECT_TRUE(store_->HasItem(2));
  EXPECT_EQ(store_->GetItemCount(2), 0);
  EXPECT_FALSE(store_->ConsumeItem(2, 1));
  EXPECT_EQ(log.Count(LogLevel::Error, "item count is negative. id=2"), 1);
  EXPECT_FALSE(store_->ConsumeItem(4, 1));
  EXPECT_EQ(log.Count(LogLevel::Error, "item not found. id=4"), 1);
  EXPECT_EQ(file_->Load<std::vector<Item>>("ZaboItems"), (std::vector<Item>{{2, 0}, {1, 1}}));
  EXPECT_FALSE(store_->HasItem(3));
  EXPECT_EQ(store_->GetItemCount(3), 0);
}

TEST_F(SaveDataManagerTest, MoneyIsNotClampedAndEveryWriteIsAnnounced) {
  store_->SaveMoney(500);
  int events = 0;
  store_->MoneyUpdated.Add([&] { ++events; });
  EXPECT_EQ(store_->SaveAddMoney(-1000), -500);
  EXPECT_EQ(store_->GetMoney(), -500);
  EXPECT_EQ(events, 1);

  store_->SaveDiamond(3);
  // Diamonds may go into debt like coins: 3 - 5 gives -2, and adding 4 brings them to 2.
  store_->UseDiamond(5);
  EXPECT_EQ(store_->GetDiamond(), -2);
  EXPECT_EQ(store_->SaveAddDiamond(4), 2);
  EXPECT_EQ(events, 1);  // diamonds raise nothing
}

TEST_F(SaveDataManagerTest, ScoresArePerCategoryAndStage) {
  EXPECT_EQ(store_->LoadScore("normal", 0), 0);
  store_->SaveScore("normal", 0, 120);
  EXPECT_EQ(store_->LoadScore("normal", 0), 120);
  // The score and the best score share one key, made of the stage and the category, so what one
  // call saves the other reads.
  EXPECT_EQ(store_->LoadBestScore("normal", 0), 120);
  EXPECT_EQ(store_->LoadScore("item", 0), 0);
  EXPECT_EQ(store_->LoadScore("normal", 1), 0);
  store_->SaveBestScore("item", 0, 9);
  EXPECT_EQ(file_->Load<int>("StageScoreKey0-item"), 9);
  EXPECT_EQ(file_->Load<int>("StageScoreKey0-normal"), 120);
}

TEST_F(SaveDataManagerTest, TotalsStopAtTheThirtyTwoBitLimits) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  store_->SaveMoney(kMax);
  EXPECT_EQ(store_->SaveAddMoney(250), kMax);
  store_->SaveMoney(kMin + 1);
  // The exact sum would be nine below the lowest int; it stops at the limit instead of wrapping
  // round to a large positive total.
  EXPECT_EQ(store_->SaveAddMoney(-10), kMin);

  store_->SaveDiamond(kMax - 1);
  EXPECT_EQ(store_->SaveAddDiamond(kMax), kMax);
  // Negating kMin does not fit in an int, so a price turned into an amount to add in 32 bits would
  // overflow before any limit could apply.
  store_->UseDiamond(kMin);  // a negative price pays out
  EXPECT_EQ(store_->GetDiamond(), kMax);
  store_->SaveDiamond(kMin + 3);
  store_->UseDiamond(kMax);
  EXPECT_EQ(store_->GetDiamond(), kMin);

  store_->AddItem(2, kMax - 1);
  store_->AddItem(2, 5);
  EXPECT_EQ(store_->GetItemCount(2), kMax);
  store_->ConsumeItem(2, kMin);  // a negative use adds, up to the top
  EXPECT_EQ(store_->GetItemCount(2), kMax);
}

// A stored value of the wrong type or range reads as the key's default, is logged with its key
// and value, and the next write puts a sound value in its place.
TEST_F(SaveDataManagerTest, UnusableStoredValuesReadAsTheirDefaults) {
  KeyValueStore raw(folder_.Path() / SaveFile::kFileName);
  // Each text fails in its own way: abc is not JSON, 2.5 is no whole number, 99999999999 is beyond
  // 32 bits, and a quoted 9 is a string that must not be converted.
  raw.Write({{"Money", "abc"},
             {"Diamond", "2.5"},
             {"StageScoreKey0-normal", "[]"},
             {"StageScoreKey0-item", "99999999999"},
             {"Level", "\"9\""},
             {"ZaboItems", R"([{"id":2,"count":1e10}])"},
             {"LifeLastRecoverTime", "null"}});
  LogCapture log;
  EXPECT_EQ(store_->LoadBestScore("normal", 0), 0);
  EXPECT_EQ(store_->LoadBestScore("item", 0), 0);
  EXPECT_EQ(store_->SaveAddMoney(30), GameConstants::INITIAL_MONEY + 30);
  EXPECT_EQ(store_->SaveAddDiamond(4), GameConstants::INITIAL_DIAMOND + 4);
  EXPECT_EQ(store_->GetShopLevel(), GameConstants::INITIAL_SHOP_LEVEL);
  EXPECT_EQ(store_->GetItemCount(2), 0);
  store_->AddItem(2, 1);
  store_->LoadLifeLastRecoverTime();
  for (const char* key :
       {"Money", "Diamond", "StageScoreKey0-normal", "StageScoreKey0-item", "Level", "ZaboItems"})
    EXPECT_GE(log.Count(LogLevel::Error, "\"" + std::string(key) + "\""), 1) << key;
  // SaveAddMoney reads the bad coins once and writes a sound total over them, so they are reported
  // a single time.
  EXPECT_EQ(log.Count(LogLevel::Error, "abc"), 1);

  EXPECT_EQ(file_->Load<int>("Money"), GameConstants::INITIAL_MONEY + 30);
  EXPECT_EQ(file_->Load<int>("Diamond"), GameConstants::INITIAL_DIAMOND + 4);
  EXPECT_EQ(file_->Load<int>("Level"), GameConstants::INITIAL_SHOP_LEVEL);
  using Item = SaveDataManager::Item;
  EXPECT_EQ(file_->Load<std::vector<Item>>("ZaboItems"), (std::vector<Item>{{2, 1}}));
  EXPECT_TRUE(file_->Find<DateTime>("LifeLastRecoverTime"));
}

// One damaged entry of the inventory is left out; the items of the other entries are kept,
// through reads and the next write.
TEST_F(SaveDataManagerTest, ADamagedInventoryEntryCostsOnlyItself) {
  KeyValueStore raw(folder_.Path() / SaveFile::kFileName);
  // Entries are counted from 0, so the damaged ones are entry 1, whose id is text, and entry 2, a
  // bare number.
  raw.Write({{"ZaboItems", R"([{"id":1,"count":2},{"id":"x"},7,{"id":3,"count":1}])"}});
  LogCapture log;
  EXPECT_EQ(store_->GetItemCount(1), 2);
  EXPECT_EQ(store_->GetItemCount(3), 1);
  for (const char* entry : {"entry 1 of", "entry 2 of"})  // on each read that meets it
    EXPECT_GE(log.Count(LogLevel::Error, entry), 1) << entry;
  store_->AddItem(3, 1);
  EXPECT_TRUE(store_->ConsumeItem(1, 1));
  using Item = SaveDataManager::Item;
  // Only the sound entries are written back, in their old order: item 1 goes from 2 to 1 and item
  // 3 from 1 to 2.
  EXPECT_EQ(file_->Load<std::vector<Item>>("ZaboItems"), (std::vector<Item>{{1, 1}, {3, 2}}));
}

}  // namespace
}  // namespace zabo
