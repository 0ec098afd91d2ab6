/*
 * Readies an engine for a run of the game: it registers the project's bindings, the ad startup and
 * the scenes, then creates the helper objects and adds the summary lines. Those objects are marked
 * to outlive scene loads, so they keep working while scenes come and go. The summaries capture no
 * results; they look up the current values each time they are asked.
 */
#include "app/GameSetup.h"

#include <memory>
#include <string>

#include "ads/AdMobInitializer.h"
#include "app/AutoplayBot.h"
#include "app/GameCountLimit.h"
#include "app/SaveNoticePresenter.h"
#include "app/ZaboProjectInstaller.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "play/MainManager.h"
#include "promo/HouseAdService.h"
#include "save/SaveDataManager.h"
#include "scenes/SceneCatalog.h"

namespace zabo {

void SetUpGame(Engine& engine, const GameOptions& options) {
  engine.AddProjectInstaller([](Container& c) { ZaboProjectInstaller().InstallBindings(c); });
  AdMobInitializer::RegisterStartup(engine);
  RegisterGameScenes(engine);
  // A setting that cannot be parsed is logged and nothing is bound here; the rest of the setup
  // still runs.
  if (!options.houseAd.empty()) {
    std::string problem;
    if (auto service = HouseAdService::Parse(options.houseAd, problem))
      engine.ProjectContainer().BindInstance(std::make_shared<HouseAdService>(*service));
    else
      Log::Error("House-ad service: " + problem + "; the production setting holds");
  }

  SceneObject& counter = engine.CreateObject("Game Count");
  GameCountLimit& games = counter.AddComponent<GameCountLimit>(options.games);
  engine.DontDestroyOnLoad(counter);
  // The summaries hold a Ref, not the reference itself, so each can test that the counter still
  // exists before reading it.
  Ref<GameCountLimit> gamesRef(&games);

  // The game on the field, or else the last one that ended (the run may finish on the title).
  engine.AddSummary([&engine, gamesRef]() -> std::string {
    auto line = [](const char* state, int score, int watermelons) {
      return std::string("state=") + state + " score=" + std::to_string(score) +
             " watermelons=" + std::to_string(watermelons);
    };
    // A field in the scene goes first, even when earlier games have ended.
    if (const MainManager* field = engine.FindObjectOfType<MainManager>())
      return line(ToString(field->GetGameState()), field->GetScore(), field->GetWatermelonCount());
    // The last result counts only once a game has ended; with none, the summary is empty rather
    // than a score of 0.
    if (gamesRef && gamesRef->GamesEnded() > 0)
      return line(ToString(GameState::STOP), gamesRef->LastScore(), gamesRef->LastWatermelons());
    return {};
  });
  engine.AddSummary([gamesRef]() -> std::string {
    return gamesRef ? "games=" + std::to_string(gamesRef->GamesEnded()) : std::string();
  });
  engine.AddSummary([&engine]() -> std::string {
    // Looked up, not asked for: the summary must not bring a save holder into being.
    SaveDataManager* save = engine.FindObjectOfType<SaveDataManager>();
    return save ? "coins=" + std::to_string(save->GetMoney()) : std::string();
  });

  SceneObject& notices = engine.CreateObject("Save Notices");
  notices.AddComponent<SaveNoticePresenter>();
  engine.DontDestroyOnLoad(notices);

  if (options.autoplay) {
    SceneObject& bot = engine.CreateObject("Autoplay Bot");
    bot.AddComponent<AutoplayBot>();
    engine.DontDestroyOnLoad(bot);
  }
}

}  // namespace zabo
