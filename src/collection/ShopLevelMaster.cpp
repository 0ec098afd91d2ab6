/*
 * Fills an ordered map with one price row per shop level and answers lookups from it; until
 * Initialize has run, every lookup misses.
 */
#include "collection/ShopLevelMaster.h"

#include <stdexcept>
#include <string>

namespace zabo {

void ShopLevelMaster::Initialize() {
  for (int level = 1; level <= kLevels; ++level) {
    // Level 1 costs 2000, level 2 costs 3000 and level 12 costs 2000 + 1000 * 11 = 13000.
    const bool added =
        shopLevelDataList_.emplace(level, ShopLevelData{2000 + 1000 * (level - 1)}).second;
    if (!added)
      throw std::logic_error("Shop level " + std::to_string(level) + " is in the table already");
  }
}

bool ShopLevelMaster::GetPrice(int level, int& price) const {
  const auto it = shopLevelDataList_.find(level);
  price = it == shopLevelDataList_.end() ? 0 : it->second.price;
  return it != shopLevelDataList_.end();
}

}  // namespace zabo
