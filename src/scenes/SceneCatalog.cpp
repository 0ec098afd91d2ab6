#include "scenes/SceneCatalog.h"

#include "platform/Engine.h"

namespace zabo {

void RegisterGameScenes(Engine& engine) {
  // An empty placeholder until the play scene exists; it lets a headless run start somewhere.
  engine.RegisterScene({"Boot", nullptr, [](Engine&) {}});
}

}  // namespace zabo
