/*
 * Fills the price table it is given on construction and forwards price questions to it.
 */
#include "collection/ShopUseCase.h"

#include "collection/ShopLevelMaster.h"

namespace zabo {

ShopUseCase::ShopUseCase(ShopLevelMaster& shopLevelMaster) : _shopLevelMaster(shopLevelMaster) {
  // The table refuses a second fill, so a second use case on the same table throws here.
  _shopLevelMaster.Initialize();
}

bool ShopUseCase::GetShopLevelPrice(int nextLevel, int& price) const {
  return _shopLevelMaster.GetPrice(nextLevel, price);
}

}  // namespace zabo
