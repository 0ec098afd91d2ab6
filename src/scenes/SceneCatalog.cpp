#include "scenes/SceneCatalog.h"

#include "platform/engine/Engine.h"
#include "scenes/BootSceneData.h"
#include "scenes/CollectionSceneData.h"
#include "scenes/DialogTemplate.h"
#include "scenes/MainSceneData.h"
#include "scenes/ProductCardTemplate.h"
#include "scenes/StoreSceneData.h"
#include "scenes/SupportSceneData.h"
#include "scenes/TitleSceneData.h"

namespace zabo {

void RegisterGameScenes(Engine& engine) {
  engine.RegisterScene(BootSceneData());
  engine.RegisterScene(TitleSceneData());
  engine.RegisterScene(MainSceneData());
  engine.RegisterScene(CollectionSceneData());
  engine.RegisterScene(StoreSceneData());
  engine.RegisterScene(SupportSceneData());
  RegisterDialogTemplate(engine);
  RegisterProductCardTemplate(engine);
}

}  // namespace zabo
