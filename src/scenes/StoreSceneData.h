#pragma once

#include <memory>

#include "platform/engine/Engine.h"

namespace zabo {

class ShopData;

// "Shop": the store's header with the diamonds and coins, the bonus-diamond button and panel,
// the scrolling list of product cards, and the way back to the title.
// The catalogue is the shipped asset unless one is given (tests bring their own).
SceneData StoreSceneData(std::shared_ptr<ShopData> catalogue = nullptr);

}  // namespace zabo
