#include "save/SaveDataManager.h"

#include <algorithm>
#include <stdexcept>

#include "app/GameConstants.h"
#include "platform/Log.h"
#include "platform/SaveFile.h"

namespace zabo {

SaveFile& SaveDataManager::File() {
  if (!saveFile_) throw std::logic_error("SaveDataManager has no save file bound");
  return *saveFile_;
}

void SaveDataManager::Initialize() {
  if (!File().HasKey(RecordType_SaveDataVersion)) CreateInitialData_SaveDataVersion1();
}

void SaveDataManager::CreateInitialData_SaveDataVersion1() {
  SaveLifeLastRecoverTime(DateTime::Now());
  File().Save(RecordType_SaveDataVersion, 1);
  File().Save(RecordType_Level, GameConstants::INITIAL_SHOP_LEVEL);
  SaveMoney(GameConstants::INITIAL_MONEY);
}

std::string SaveDataManager::ScoreKey(const std::string& category, int stageNo) const {
  return RecordType_StageScore + std::to_string(stageNo) + "-" + category;
}

void SaveDataManager::SaveScore(const std::string& category, int stageNo, int score) {
  File().Save(ScoreKey(category, stageNo), score);
}

int SaveDataManager::LoadScore(const std::string& category, int stageNo) {
  return File().Load<int>(ScoreKey(category, stageNo), 0);
}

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
  if (!File().HasKey(RecordType_LifeLastRecoverTime)) {
    Log::Error("key (life last recover time) not found.");
    SaveLifeLastRecoverTime(DateTime::Now());
  }
  return File().Load<DateTime>(RecordType_LifeLastRecoverTime);
}

int SaveDataManager::GetMoney() {
  if (!File().HasKey(RecordType_Money)) SaveMoney(GameConstants::INITIAL_MONEY);
  return File().Load<int>(RecordType_Money);
}

void SaveDataManager::SaveMoney(int money) {
  File().Save(RecordType_Money, money);
  MoneyUpdated.Raise();
}

int SaveDataManager::SaveAddMoney(int money) {
  const int total = GetMoney() + money;
  SaveMoney(total);
  return total;
}

int SaveDataManager::GetDiamond() {
  if (!File().HasKey(RecordType_Diamond)) SaveDiamond(GameConstants::INITIAL_DIAMOND);
  return File().Load<int>(RecordType_Diamond);
}

void SaveDataManager::SaveDiamond(int diamond) {
  File().Save(RecordType_Diamond, diamond);
}

int SaveDataManager::SaveAddDiamond(int money) {
  const int total = GetDiamond() + money;
  SaveDiamond(total);
  return total;
}

void SaveDataManager::UseDiamond(int price) {
  SaveDiamond(GetDiamond() - price);
}

int SaveDataManager::GetShopLevel() {
  if (!File().HasKey(RecordType_Level)) SaveShopLevel(GameConstants::INITIAL_SHOP_LEVEL);
  return File().Load<int>(RecordType_Level);
}

int SaveDataManager::SaveShopLevel(int level) {
  File().Save(RecordType_Level, level);
  return level;
}

bool SaveDataManager::LevelUpShop() {
  const int level = GetShopLevel();
  if (level + 1 > GameConstants::MaxShopLevel) return false;
  SaveShopLevel(level + 1);
  return true;
}

void SaveDataManager::LevelDownShop() {
  SaveShopLevel(std::max(GetShopLevel() - 1, 0));
}

std::vector<SaveDataManager::Item> SaveDataManager::LoadItems() {
  return File().Load<std::vector<Item>>(RecordType_Items, {});
}

bool SaveDataManager::HasItem(int itemId) {
  if (!File().HasKey(RecordType_Items)) return false;
  const auto items = LoadItems();
  return std::any_of(items.begin(), items.end(), [&](const Item& i) { return i.id == itemId; });
}

int SaveDataManager::GetItemCount(int itemId) {
  if (!File().HasKey(RecordType_Items)) return 0;
  const auto items = LoadItems();
  auto it = std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.id == itemId; });
  return it == items.end() ? 0 : it->count;
}

void SaveDataManager::AddItem(int itemId, int itemCount) {
  auto items = LoadItems();
  auto it = std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.id == itemId; });
  if (it != items.end())
    it->count += itemCount;
  else
    items.push_back({itemId, itemCount});
  File().Save(RecordType_Items, items);
}

bool SaveDataManager::ConsumeItem(int itemId, int consumeItemCount) {
  if (!File().HasKey(RecordType_Items)) return false;
  auto items = LoadItems();
  auto it = std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.id == itemId; });
  if (it == items.end()) {
    Log::Error("item not found. id=" + std::to_string(itemId));
    return false;
  }
  const int left = it->count - consumeItemCount;
  if (left < 0) {
    Log::Error("item count is negative. id=" + std::to_string(itemId));
    return false;
  }
  it->count = left;
  File().Save(RecordType_Items, items);
  return true;
}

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
