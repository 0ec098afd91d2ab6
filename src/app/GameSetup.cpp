#include "app/GameSetup.h"

#include <string>

#include "ads/AdMobInitializer.h"
#include "app/AutoplayBot.h"
#include "app/ZaboProjectInstaller.h"
#include "platform/Engine.h"
#include "play/MainManager.h"
#include "scenes/SceneCatalog.h"

namespace zabo {

void SetUpGame(Engine& engine, const GameOptions& options) {
  engine.AddProjectInstaller([](Container& c) { ZaboProjectInstaller().InstallBindings(c); });
  AdMobInitializer::RegisterStartup(engine);
  RegisterGameScenes(engine);

  engine.AddSummary([&engine]() -> std::string {
    const MainManager* field = engine.FindObjectOfType<MainManager>();
    if (!field) return {};
    return std::string("state=") + ToString(field->GetGameState()) +
           " score=" + std::to_string(field->GetScore()) +
           " watermelons=" + std::to_string(field->GetWatermelonCount());
  });

  if (options.autoplay) {
    SceneObject& bot = engine.CreateObject("Autoplay Bot");
    bot.AddComponent<AutoplayBot>();
    engine.DontDestroyOnLoad(bot);
  }
}

}  // namespace zabo
