#pragma once

#include "platform/Engine.h"

namespace zabo {

// "Title": the hub of the game, with the start button and its mode menu, the store and the
// collection, a settings panel with the volume sliders, and the version label.
SceneData TitleSceneData();

}  // namespace zabo
