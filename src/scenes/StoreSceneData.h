#pragma once

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/render/Sprite.h"

namespace zabo {

class ShopData;

// "Shop": the store's header with the diamonds and coins, the bonus-diamond button and panel,
// the scrolling list of product cards, and the way back to the title.
// The catalogue is the shipped asset unless one is given (tests bring their own).
SceneData StoreSceneData(std::shared_ptr<ShopData> catalogue = nullptr);
// The backdrop's colour at the list's edge, opaque at the top (or the bottom) and clear at the
// other; one picture each for the run.
SpritePtr StoreListFade(bool opaqueAtTop);

}  // namespace zabo
