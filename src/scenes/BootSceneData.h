#pragma once

#include "platform/engine/Engine.h"

namespace zabo {

// The first scene of a launch: the entry point, the banner and the boot controller, which moves
// on to "Title" at once.
SceneData BootSceneData();

}  // namespace zabo
