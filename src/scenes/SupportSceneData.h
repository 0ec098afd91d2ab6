#pragma once

#include "platform/engine/Engine.h"

namespace zabo {

// "Brelin/Scenes/SupportScene": the maker's four pages (licenses, support form, privacy policy,
// terms of service) and the way back to the title.
SceneData SupportSceneData();

}  // namespace zabo
