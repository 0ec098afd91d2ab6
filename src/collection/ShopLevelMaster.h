#pragma once

#include <map>

namespace zabo {

// The price of every shop level: what the player pays in coins to go from level L - 1 to L.
// The table is filled once, by the use case that reads it.
class ShopLevelMaster {
 public:
  struct ShopLevelData {
    int price = 0;
  };

  static constexpr int kLevels = 12;

  // Adds the twelve rows, level 1 first; a second call throws std::logic_error (duplicate level).
  void Initialize();
  // The price of `level`; false with a price of 0 when the table has no row for it.
  bool GetPrice(int level, int& price) const;

  const std::map<int, ShopLevelData>& shopLevelDataList() const { return shopLevelDataList_; }

 private:
  std::map<int, ShopLevelData> shopLevelDataList_;
};

}  // namespace zabo
