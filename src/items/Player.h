#pragma once

#include "platform/engine/Ref.h"

namespace zabo {

class ItemUsageInformation;
class SaveDataManager;

// The player's item inventory, kept in the save data, and the record of this game's uses.
// One per scene container; the usage record must live as long as the Player (both belong to the
// same scene container).
class Player {
 public:
  explicit Player(ItemUsageInformation& itemUsageInformation);

  // An inventory entry exists for the item, whatever its count.
  bool HasItem(int itemId);
  int GetItemCount(int itemId);
  void AddItem(int itemId, int itemCount);
  // Takes one unit from the inventory and records the use for this game. The use is recorded
  // even when the save store refuses the consume (it logs why).
  void ConsumeItem(int itemId);

 private:
  SaveDataManager* SaveData();

  Ref<SaveDataManager> _saveDataManager;
  ItemUsageInformation* _itemUsageInformation;
};

}  // namespace zabo
