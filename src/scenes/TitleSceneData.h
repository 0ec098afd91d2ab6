#pragma once

#include <vector>

#include "content/FruitArt.h"
#include "platform/engine/Engine.h"

namespace zabo {

// "Title": the hub of the game, with the start button and its mode menu, the store and the
// collection, a settings panel with the volume sliders, and the version label.
SceneData TitleSceneData();
// The fruits around the title, at the sizes it shows them (the asset baker paints them).
std::vector<FruitArt::BadgeSize> TitleFruitBadges();

}  // namespace zabo
