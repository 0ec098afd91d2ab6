#pragma once

#include <functional>

namespace zabo {

// The player's coins and shop level as the collection sees them. Nothing is kept here: every
// call reads or writes the save data, so what the store or a reward changed is seen at once.
class PlayerData {
 public:
  int GetMoney() const;
  int GetShopLevel() const;
  // The new total; the save data raises its MoneyUpdated.
  int SaveAddMoney(int money);
  // False at the top level.
  bool LevelUpShop();
  bool IsLevelMax() const;
  // Runs `action` as one write of the save data (SaveDataManager::InOneWrite).
  void InOneWrite(const std::function<void()>& action);
};

}  // namespace zabo
