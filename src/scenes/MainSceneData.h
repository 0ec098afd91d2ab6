#pragma once

#include "platform/engine/Engine.h"

namespace zabo {

// The play scene, "MainScene": the box, the warning zones, the fruit templates, the play-field
// controller and its display.
SceneData MainSceneData();

}  // namespace zabo
