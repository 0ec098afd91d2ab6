#pragma once

#include "platform/engine/Engine.h"

namespace zabo {

// "Collection": the eleven fruits in shop-level order, revealed one per level, with the coins
// and the level in the header, the price of the next level, the level-up and the way back.
SceneData CollectionSceneData();

}  // namespace zabo
