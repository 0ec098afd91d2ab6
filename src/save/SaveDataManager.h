#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/SceneSingleton.h"
#include "platform/engine/Event.h"
#include "platform/storage/JsonInteger.h"
#include "platform/storage/SaveFile.h"
#include "platform/system/DateTime.h"

namespace zabo {

class SaveFile;

// The one persistent store of the game's data. Nothing is kept here: every operation reads or
// writes the save file when it is called. Each read-change-write (coins, diamonds, items, the
// shop level) is one transaction of the file, so another process on it loses nothing, and so is
// each action of the player that changes several keys (InOneWrite). Totals stop at the 32-bit
// limits instead of overflowing. A count (coins, level, diamonds) of the wrong type is damage of
// that key: it gets the good copy's value, else the initial one, and the player is told. Any
// other stored value that is not usable reads as the key's default. Initial data fills only
// absent keys. A write the file does not take waits in the save file's memory. Nothing
// here throws for the file's sake.
class SaveDataManager : public SceneSingleton<SaveDataManager> {
  ZABO_COMPONENT(SaveDataManager)
 public:
  // An inventory entry; stored by field name.
  struct Item {
    int id = 0;
    int count = 0;
    friend bool operator==(const Item&, const Item&) = default;
    friend void to_json(nlohmann::json& j, const Item& item) {
      j = {{"id", item.id}, {"count", item.count}};
    }
    // A field that is not a 32-bit integer makes the record unusable rather than wrapping round.
    friend void from_json(const nlohmann::json& j, Item& item) {
      const auto id = JsonInteger(j.at("id"));
      const auto count = JsonInteger(j.at("count"));
      if (!id || !count) throw std::out_of_range("id and count must be 32-bit integers");
      item = {*id, *count};
    }
  };
  // The stored inventory: the list of records. A record that cannot be read is left out (and
  // logged), so that one damaged entry never costs the others.
  struct Inventory {
    std::vector<Item> items;
    friend void to_json(nlohmann::json& j, const Inventory& inventory) { j = inventory.items; }
    friend void from_json(const nlohmann::json& j, Inventory& inventory);
  };

  const std::string RecordType_SaveDataVersion = "SaveDataVersion";
  const std::string RecordType_LifeLastRecoverTime = "LifeLastRecoverTime";
  static inline const std::string RecordType_Level = "Level";
  static inline const std::string RecordType_Money = "Money";
  static inline const std::string RecordType_Diamond = "Diamond";
  const std::string RecordType_StageScore = "StageScoreKey";
  const std::string RecordType_WatchPointAddedVideoTimes = "WatchPointAddedVideoTimes";
  const std::string RecordType_Items = "ZaboItems";
  const std::string RecordType_ItemList = "ItemList";
  const std::string RecordType_CurrentBGM = "CurrentBGM";
  const std::string RecordType_CurrentBackground = "CurrentBackground";

  SaveDataManager() = default;
  SaveDataManager(const SaveDataManager& other) : SceneSingleton(other) {}

  void Construct(SaveFile& saveFile) { saveFile_ = &saveFile; }
  void Inject(Container& container) override { container.Call(*this, &SaveDataManager::Construct); }

  void Initialize();

  void SaveScore(const std::string& category, int stageNo, int score);
  int LoadScore(const std::string& category, int stageNo);
  void SaveBestScore(const std::string& category, int stage, int playerCorrectNum);
  int LoadBestScore(const std::string& category, int stage);

  void SaveWatchPointAddedVideoTimes(int times);
  int LoadWatchPointAddedVideoTimes();

  void SaveLifeLastRecoverTime(const DateTime& last);
  DateTime LoadLifeLastRecoverTime();

  int GetMoney();
  void SaveMoney(int money);
  int SaveAddMoney(int money);

  int GetDiamond();
  void SaveDiamond(int diamond);
  int SaveAddDiamond(int money);
  void UseDiamond(int price);

  int GetShopLevel();
  bool LevelUpShop();
  void LevelDownShop();

  bool HasItem(int itemId);
  int GetItemCount(int itemId);
  void AddItem(int itemId, int itemCount);
  bool ConsumeItem(int itemId, int consumeItemCount);

  std::vector<int> LoadPurchaseProduct();
  // Nothing writes these two; an absent key reads as empty text and 0.
  std::string GetCurrentBGM();
  int LoadBackgroundIndex();

  // Whether the counts a save holds (coins, level, diamonds) are whole numbers: only such a save
  // may replace the good copy, so that a damaged count can come back from the copy.
  static bool SoundForGoodCopy(const std::map<std::string, std::string, std::less<>>& entries);

  // Runs `action` as one write of the save file (SaveFile::Transaction): all that it changes is
  // committed together, or waits in memory together, so that a kill never keeps half of one
  // action of the player. MoneyUpdated comes once, after the commit, when the coins changed.
  // `action` may run twice (on the file, then on the values in memory when the file refuses it):
  // it only reads and changes the save data and notes its outcome.
  void InOneWrite(const std::function<void()>& action);

  // Raised synchronously after every write of the coins (inside InOneWrite, once after it).
  Event<> MoneyUpdated;

 private:
  void CreateInitialData_SaveDataVersion1();
  int SaveShopLevel(int level);
  std::optional<int> RepairCount(const std::string& key, int initial);
  std::vector<Item> LoadItems();
  std::string ScoreKey(const std::string& category, int stageNo) const;
  SaveFile& File();
  void MoneyChanged();

  SaveFile* saveFile_ = nullptr;
  bool inOneWrite_ = false;
  bool moneyChanged_ = false;  // within InOneWrite
};

}  // namespace zabo
