/*
 * Forwards the inventory calls to the process-wide save store, which each method fetches through
 * SaveData() rather than from the field, so that a lost reference is renewed first. With no store
 * at hand, reads answer false or 0 and changes to the inventory are dropped.
 */
#include "items/Player.h"

#include "items/ItemUsageInformation.h"
#include "save/SaveDataManager.h"

namespace zabo {

Player::Player(ItemUsageInformation& itemUsageInformation)
    : _saveDataManager(SaveDataManager::Instance()), _itemUsageInformation(&itemUsageInformation) {}

SaveDataManager* Player::SaveData() {
  // The store is process-wide and outlives scenes; should its holder ever have gone, the next
  // one serves.
  if (!_saveDataManager) _saveDataManager = Ref<SaveDataManager>(SaveDataManager::Instance());
  return _saveDataManager.Get();
}

bool Player::HasItem(int itemId) {
  SaveDataManager* save = SaveData();
  return save && save->HasItem(itemId);
}

int Player::GetItemCount(int itemId) {
  SaveDataManager* save = SaveData();
  return save ? save->GetItemCount(itemId) : 0;
}

void Player::AddItem(int itemId, int itemCount) {
  if (SaveDataManager* save = SaveData()) save->AddItem(itemId, itemCount);
}

void Player::ConsumeItem(int itemId) {
  if (SaveDataManager* save = SaveData()) save->ConsumeItem(itemId, 1);
  // Stands outside the null check, so the use counts for this game even with no store.
  _itemUsageInformation->AddItemUsage(itemId);
}

}  // namespace zabo
