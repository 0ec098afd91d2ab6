#pragma once

#include <vector>

#include "items/ItemUsage.h"

namespace zabo {

// The items used in the current game: one record per item id, in order of first use. The play
// scene's container makes a fresh one on every load of the scene, so each game starts with none.
class ItemUsageInformation {
 public:
  void AddItemUsage(int itemId);
  // True while the item has not been used in this game.
  bool CanUsage(int itemId) const;

  const std::vector<ItemUsage>& ItemUsages() const { return _itemUsages; }

 private:
  std::vector<ItemUsage> _itemUsages;
};

}  // namespace zabo
