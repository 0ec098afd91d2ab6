#include "scenes/SceneCatalog.h"

#include "platform/Engine.h"
#include "scenes/MainSceneData.h"

namespace zabo {

void RegisterGameScenes(Engine& engine) {
  // The boot scene stays empty until the application frame moves in; it lets a run start.
  engine.RegisterScene({"Boot", nullptr, [](Engine&) {}});
  engine.RegisterScene(MainSceneData());
}

}  // namespace zabo
