#pragma once

namespace zabo {

class ShopLevelMaster;

// The collection's question of the price table. Making the use case fills the table, so the
// table is complete as soon as anyone can ask it.
class ShopUseCase {
 public:
  explicit ShopUseCase(ShopLevelMaster& shopLevelMaster);

  bool GetShopLevelPrice(int nextLevel, int& price) const;

 private:
  ShopLevelMaster& _shopLevelMaster;
};

}  // namespace zabo
