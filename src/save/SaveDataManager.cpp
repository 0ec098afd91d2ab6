/*
 * Keeps the player's coins, diamonds, shop level, items and scores as separate keys of one save
 * file. Plain values are loaded with a default and saved directly, while changes that build on the
 * held value go through the file's Update, whose function gets that value and returns the new one,
 * or nothing to leave the file as it is. The three counts are passed through RepairCount before
 * they are changed, so that damage is replaced first. Changes of money raise MoneyUpdated, which
 * InOneWrite holds back until its whole group of writes is done.
 */
#include "save/SaveDataManager.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

#include "app/GameConstants.h"
#include "app/SaturatingAdd.h"
#include "platform/Log.h"
#include "platform/storage/SaveFile.h"

namespace zabo {

// The other methods reach the file through here and need no null check of their own; a file must
// be bound before the first of them runs.
SaveFile& SaveDataManager::File() {
  if (!saveFile_) throw std::logic_error("SaveDataManager has no save file bound");
  return *saveFile_;
}

// Runs the action's saves as one transaction. A call made inside another joins the outer
// transaction, so the outermost one alone commits and raises the event. If the action throws, the
// flag is lowered, the exception goes on and MoneyUpdated is not raised.
void SaveDataManager::InOneWrite(const std::function<void()>& action) {
  if (inOneWrite_) {
    action();
    return;
  }
  inOneWrite_ = true;
  try {
    File().Transaction([&] {
      moneyChanged_ = false;  // what counts is the run that was kept
      action();
    });
  } catch (...) {
    inOneWrite_ = false;
    throw;
  }
  inOneWrite_ = false;
  // Raised after the transaction and with both flags cleared, so a listener that saves money
  // itself is treated as a fresh change.
  if (std::exchange(moneyChanged_, false)) MoneyUpdated.Raise();
}

// Inside InOneWrite the change is only noted: three SaveMoney calls there end in one event, while
// outside they raise three.
void SaveDataManager::MoneyChanged() {
  if (inOneWrite_)
    moneyChanged_ = true;
  else
    MoneyUpdated.Raise();
}

// The repairs come first because the initial data is written by HasKey alone, which takes a
// damaged count for a present one. On a first start they find no keys and do nothing.
void SaveDataManager::Initialize() {
  RepairCount(RecordType_Money, GameConstants::INITIAL_MONEY);
  RepairCount(RecordType_Level, GameConstants::INITIAL_SHOP_LEVEL);
  RepairCount(RecordType_Diamond, GameConstants::INITIAL_DIAMOND);
  // One write, so that a first start cut short leaves no version without the data it stands for.
  if (!File().HasKey(RecordType_SaveDataVersion))
    InOneWrite([this] { CreateInitialData_SaveDataVersion1(); });
}

// Checks the three counts that RepairCount may later want back from the good copy. An absent count
// passes, since it is no damage. The parse is told not to throw, so broken text reaches the check
// as a discarded value.
bool SaveDataManager::SoundForGoodCopy(
    const std::map<std::string, std::string, std::less<>>& entries) {
  for (const std::string* key : {&RecordType_Money, &RecordType_Level, &RecordType_Diamond}) {
    const auto found = entries.find(*key);
    if (found == entries.end()) continue;
    if (!JsonInteger(nlohmann::json::parse(found->second, nullptr, false))) return false;
  }
  return true;
}

// A count of the wrong type is damage of that key: it gets the good copy's value, else the
// initial one, and the player is told. Find has logged the value as it was stored.
std::optional<int> SaveDataManager::RepairCount(const std::string& key, int initial) {
  // Nothing is written when the key is absent or reads as an int. The getters rely on this: Find
  // failing and then an empty result here means that the key is absent.
  if (!File().HasKey(key) || File().Find<int>(key)) return std::nullopt;
  const auto fromCopy = File().FindInGoodCopy<int>(key);
  const int value = fromCopy.value_or(initial);
  File().Save(key, value);
  Log::Error("Save file: the damaged value under key \"" + key + "\" is replaced by " +
             (fromCopy ? "the good copy's, " : "the initial one, ") + std::to_string(value) + ".");
  File().Tell({fromCopy ? SaveNotice::Kind::ValueRestored : SaveNotice::Kind::ValueReset,
               StoreFault::Damage,
               {},
               key});
  if (key == RecordType_Money) MoneyChanged();
  return value;
}

// Only what is absent: a save may hold the player's coins and level without the version (a run
// that began past the title writes none), and those must not be overwritten.
void SaveDataManager::CreateInitialData_SaveDataVersion1() {
  // Life recovery counts from this first start when no earlier time is held.
  if (!File().HasKey(RecordType_LifeLastRecoverTime)) SaveLifeLastRecoverTime(DateTime::Now());
  File().Save(RecordType_SaveDataVersion, 1);
  if (!File().HasKey(RecordType_Level))
    File().Save(RecordType_Level, GameConstants::INITIAL_SHOP_LEVEL);
  if (!File().HasKey(RecordType_Money)) SaveMoney(GameConstants::INITIAL_MONEY);
}

// The dash keeps number and category apart: stage 1 with "2x" ends in "1-2x" and stage 12 with "x"
// in "12-x", where plain joining would give "12x" for both.
std::string SaveDataManager::ScoreKey(const std::string& category, int stageNo) const {
  return RecordType_StageScore + std::to_string(stageNo) + "-" + category;
}

void SaveDataManager::SaveScore(const std::string& category, int stageNo, int score) {
  File().Save(ScoreKey(category, stageNo), score);
}

int SaveDataManager::LoadScore(const std::string& category, int stageNo) {
  return File().Load<int>(ScoreKey(category, stageNo), 0);
}

// Stored under the same key as SaveScore and without a comparison with the held score.
void SaveDataManager::SaveBestScore(const std::string& category, int stage, int playerCorrectNum) {
  SaveScore(category, stage, playerCorrectNum);
}

int SaveDataManager::LoadBestScore(const std::string& category, int stage) {
  return LoadScore(category, stage);
}

void SaveDataManager::SaveWatchPointAddedVideoTimes(int times) {
  File().Save(RecordType_WatchPointAddedVideoTimes, times);
}

int SaveDataManager::LoadWatchPointAddedVideoTimes() {
  return File().Load<int>(RecordType_WatchPointAddedVideoTimes, 0);
}

void SaveDataManager::SaveLifeLastRecoverTime(const DateTime& last) {
  File().Save(RecordType_LifeLastRecoverTime, last);
}

DateTime SaveDataManager::LoadLifeLastRecoverTime() {
  if (auto last = File().Find<DateTime>(RecordType_LifeLastRecoverTime)) return *last;
  Log::Error("key (life last recover time) not found.");
  // Starts the recovery time afresh from now and stores it, so later calls find the same moment
  // instead of a new one each time.
  SaveLifeLastRecoverTime(DateTime::Now());
  return File().Load<DateTime>(RecordType_LifeLastRecoverTime, DateTime::Now());
}

// Tries the stored count, then a repair of a damaged one, and last writes the initial amount for
// an absent key. GetDiamond and GetShopLevel follow the same steps.
int SaveDataManager::GetMoney() {
  if (auto money = File().Find<int>(RecordType_Money)) return *money;
  if (auto money = RepairCount(RecordType_Money, GameConstants::INITIAL_MONEY)) return *money;
  SaveMoney(GameConstants::INITIAL_MONEY);
  return GameConstants::INITIAL_MONEY;
}

void SaveDataManager::SaveMoney(int money) {
  File().Save(RecordType_Money, money);
  MoneyChanged();
}

int SaveDataManager::SaveAddMoney(int money) {
  RepairCount(RecordType_Money, GameConstants::INITIAL_MONEY);
  // Reading and writing in one Update keeps the sum tied to the value it was built on. The
  // function returns a value on every path, which is why the result is dereferenced unchecked.
  const int total = *File().Update<int>(RecordType_Money, [&](std::optional<int> held) {
    return std::optional(SaturatingAdd(held.value_or(GameConstants::INITIAL_MONEY), money));
  });
  MoneyChanged();
  return total;
}

int SaveDataManager::GetDiamond() {
  if (auto diamonds = File().Find<int>(RecordType_Diamond)) return *diamonds;
  if (auto diamonds = RepairCount(RecordType_Diamond, GameConstants::INITIAL_DIAMOND))
    return *diamonds;
  SaveDiamond(GameConstants::INITIAL_DIAMOND);
  return GameConstants::INITIAL_DIAMOND;
}

// Unlike SaveMoney, this raises no event, so a display of diamonds has to read the count itself.
void SaveDataManager::SaveDiamond(int diamond) {
  File().Save(RecordType_Diamond, diamond);
}

int SaveDataManager::SaveAddDiamond(int money) {
  RepairCount(RecordType_Diamond, GameConstants::INITIAL_DIAMOND);
  return *File().Update<int>(RecordType_Diamond, [&](std::optional<int> held) {
    return std::optional(SaturatingAdd(held.value_or(GameConstants::INITIAL_DIAMOND), money));
  });
}

void SaveDataManager::UseDiamond(int price) {
  RepairCount(RecordType_Diamond, GameConstants::INITIAL_DIAMOND);
  File().Update<int>(RecordType_Diamond, [&](std::optional<int> held) {
    // The price is widened before its sign is turned, because negating the lowest int would
    // overflow.
    return std::optional(
        SaturatingAdd(held.value_or(GameConstants::INITIAL_DIAMOND), -std::int64_t{price}));
  });
}

int SaveDataManager::GetShopLevel() {
  if (auto level = File().Find<int>(RecordType_Level)) return *level;
  if (auto level = RepairCount(RecordType_Level, GameConstants::INITIAL_SHOP_LEVEL)) return *level;
  return SaveShopLevel(GameConstants::INITIAL_SHOP_LEVEL);
}

int SaveDataManager::SaveShopLevel(int level) {
  File().Save(RecordType_Level, level);
  return level;
}

bool SaveDataManager::LevelUpShop() {
  RepairCount(RecordType_Level, GameConstants::INITIAL_SHOP_LEVEL);
  bool raised = false;
  File().Update<int>(RecordType_Level, [&](std::optional<int> held) -> std::optional<int> {
    const int level = held.value_or(GameConstants::INITIAL_SHOP_LEVEL);
    // One below MaxShopLevel still rises to it; at MaxShopLevel the answer is false.
    raised = level + 1 <= GameConstants::MaxShopLevel;
    if (raised) return level + 1;
    // At the top a stored level is left unwritten, while an absent one is stored as the initial
    // level.
    return held ? std::nullopt : std::optional(level);
  });
  return raised;
}

void SaveDataManager::LevelDownShop() {
  RepairCount(RecordType_Level, GameConstants::INITIAL_SHOP_LEVEL);
  File().Update<int>(RecordType_Level, [&](std::optional<int> held) {
    const int level = held.value_or(GameConstants::INITIAL_SHOP_LEVEL);
    // The level stops at 0: 1 becomes 0, and 0 stays 0.
    return std::optional(std::max(level - 1, 0));
  });
}

// The JSON library calls this when an Inventory is read. Entries are converted one by one, so with
// the second of three broken, the first and third are kept. The next AddItem or ConsumeItem that
// writes then stores the list without the broken one.
void from_json(const nlohmann::json& j, SaveDataManager::Inventory& inventory) {
  if (!j.is_array()) throw std::invalid_argument("the inventory is not a list");
  inventory.items.clear();
  for (std::size_t i = 0; i < j.size(); ++i) {
    try {
      inventory.items.push_back(j[i].get<SaveDataManager::Item>());
    } catch (const std::exception& e) {
      Log::Error("Save file: entry " + std::to_string(i) +
                 " of the inventory \"ZaboItems\" is left out (" + e.what() + ")");
    }
  }
}

std::vector<SaveDataManager::Item> SaveDataManager::LoadItems() {
  return File().Load<Inventory>(RecordType_Items, {}).items;
}

// Looks for an entry, not a count: an item used down to 0 keeps its entry and still gives true.
// GetItemCount tells how many are left.
bool SaveDataManager::HasItem(int itemId) {
  const auto items = LoadItems();
  return std::any_of(items.begin(), items.end(), [&](const Item& i) { return i.id == itemId; });
}

int SaveDataManager::GetItemCount(int itemId) {
  const auto items = LoadItems();
  auto it = std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.id == itemId; });
  return it == items.end() ? 0 : it->count;
}

// Adds to the first entry with this id, or appends a new one. An absent inventory starts as an
// empty list.
void SaveDataManager::AddItem(int itemId, int itemCount) {
  File().Update<Inventory>(RecordType_Items, [&](std::optional<Inventory> held) {
    std::vector<Item> items = held ? std::move(held->items) : std::vector<Item>{};
    auto it =
        std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.id == itemId; });
    if (it != items.end())
      it->count = SaturatingAdd(it->count, itemCount);
    else
      items.push_back({itemId, itemCount});
    return std::optional(Inventory{std::move(items)});
  });
}

// All or nothing: with 5 held, taking 5 leaves an entry of 0, while taking 6 gives -1, stores
// nothing and returns false. The function passed to Update sets the outcome on each of its paths,
// and the logging waits until Update has returned.
bool SaveDataManager::ConsumeItem(int itemId, int consumeItemCount) {
  enum class Outcome { NoInventory, NotFound, TooFew, Consumed } outcome = Outcome::NoInventory;
  File().Update<Inventory>(
      RecordType_Items, [&](std::optional<Inventory> inventory) -> std::optional<Inventory> {
        if (!inventory) {
          outcome = Outcome::NoInventory;
          return std::nullopt;
        }
        std::vector<Item>* items = &inventory->items;
        auto it = std::find_if(items->begin(), items->end(),
                               [&](const Item& i) { return i.id == itemId; });
        if (it == items->end()) {
          outcome = Outcome::NotFound;
          return std::nullopt;
        }
        const int left = SaturatingAdd(it->count, -std::int64_t{consumeItemCount});
        if (left < 0) {
          outcome = Outcome::TooFew;
          return std::nullopt;
        }
        it->count = left;
        outcome = Outcome::Consumed;
        return inventory;
      });
  switch (outcome) {
    // No stored inventory is refused without a log line, unlike a missing item or too small a
    // count.
    case Outcome::NoInventory:
      return false;
    case Outcome::NotFound:
      Log::Error("item not found. id=" + std::to_string(itemId));
      return false;
    case Outcome::TooFew:
      Log::Error("item count is negative. id=" + std::to_string(itemId));
      return false;
    case Outcome::Consumed:
      break;
  }
  return true;
}

// This and the two readers below return a default for an absent key without storing it, unlike the
// getters of the counts.
std::vector<int> SaveDataManager::LoadPurchaseProduct() {
  return File().Load<std::vector<int>>(RecordType_ItemList, {});
}

std::string SaveDataManager::GetCurrentBGM() {
  return File().Load<std::string>(RecordType_CurrentBGM, "");
}

int SaveDataManager::LoadBackgroundIndex() {
  return File().Load<int>(RecordType_CurrentBackground, 0);
}

}  // namespace zabo
