#include "collection/PlayerData.h"

#include "app/GameConstants.h"
#include "save/SaveDataManager.h"

namespace zabo {
namespace {

// None only once the application is quitting; then there is nothing left to show or change.
SaveDataManager* Save() {
  return SaveDataManager::Instance();
}

}  // namespace

int PlayerData::GetMoney() const {
  SaveDataManager* save = Save();
  return save ? save->GetMoney() : 0;
}

int PlayerData::GetShopLevel() const {
  SaveDataManager* save = Save();
  return save ? save->GetShopLevel() : 0;
}

int PlayerData::SaveAddMoney(int money) {
  SaveDataManager* save = Save();
  return save ? save->SaveAddMoney(money) : 0;
}

bool PlayerData::LevelUpShop() {
  SaveDataManager* save = Save();
  return save && save->LevelUpShop();
}

void PlayerData::InOneWrite(const std::function<void()>& action) {
  if (SaveDataManager* save = Save()) save->InOneWrite(action);
}

bool PlayerData::IsLevelMax() const {
  return GetShopLevel() >= GameConstants::MaxShopLevel;
}

}  // namespace zabo
