#pragma once

#include <memory>

#include "platform/engine/Engine.h"

namespace zabo {

class ItemMaster;

// The play scene, "MainScene": the box, the warning zones, the fruit templates, the play-field
// controller and its display.
// The item catalogue is the shipped asset unless one is given (tests bring their own).
SceneData MainSceneData(std::shared_ptr<ItemMaster> catalogue = nullptr);

}  // namespace zabo
