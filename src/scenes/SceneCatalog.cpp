#include "scenes/SceneCatalog.h"

#include "platform/engine/Engine.h"
#include "platform/render/ReadyPictures.h"
#include "scenes/BootSceneData.h"
#include "scenes/CollectionSceneData.h"
#include "scenes/DialogTemplate.h"
#include "scenes/MainSceneData.h"
#include "scenes/ProductCardTemplate.h"
#include "scenes/ScreenPictures.h"
#include "scenes/StoreSceneData.h"
#include "scenes/SupportSceneData.h"
#include "scenes/TitleSceneData.h"

namespace zabo {
namespace {

// Every picture a scene shows, its hidden panels' too, is kept ready once the scene is built; the
// boot keeps those of the screens built later, and a game's field asks for any still missing
// before its first frame (a title left at once may not have made them all yet).
SceneData KeepingItsPictures(SceneData scene) {
  const bool boot = scene.name == "Boot", play = scene.name == "MainScene";
  scene.build = [build = std::move(scene.build), boot, play](Engine& engine) {
    if (boot) ScreenPictures::KeepOtherScreens();
    build(engine);
    ScreenPictures::KeepBuilt(engine);
    if (play) ReadyPictures::NeedAllNow();
  };
  return scene;
}

}  // namespace

void RegisterGameScenes(Engine& engine) {
  for (SceneData scene : {BootSceneData(), TitleSceneData(), MainSceneData(), CollectionSceneData(),
                          StoreSceneData(), SupportSceneData()})
    engine.RegisterScene(KeepingItsPictures(std::move(scene)));
  RegisterDialogTemplate(engine);
  RegisterProductCardTemplate(engine);
}

}  // namespace zabo
