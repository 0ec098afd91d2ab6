/*
 * Prepares an engine for a run: it registers bindings, ads and scenes, then creates persistent
 * objects that count games, show save notices and, if asked, play. The summary it returns holds
 * functions that look up the field, the counter and the save holder when they are called, and give
 * an empty string when there is nothing to tell. They keep a reference to the engine, which must
 * therefore outlive the summary.
 */
#include "run/GameSetup.h"

#include <cstdio>
#include <memory>
#include <string>

#include "ads/AdMobInitializer.h"
#include "app/GameSettings.h"
#include "app/ZaboProjectInstaller.h"
#include "bot/AutoplayBot.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "play/MainManager.h"
#include "promo/HouseAdService.h"
#include "run/GameCountLimit.h"
#include "run/SaveNoticePresenter.h"
#include "save/SaveDataManager.h"
#include "scenes/SceneCatalog.h"

namespace zabo {

RunSummary SetUpGame(Engine& engine, const GameOptions& options) {
  engine.AddProjectInstaller([](Container& c) { ZaboProjectInstaller().InstallBindings(c); });
  AdMobInitializer::RegisterStartup(engine);
  RegisterGameScenes(engine);
  if (!options.houseAd.empty()) {
    std::string problem;
    if (auto service = HouseAdService::Parse(options.houseAd, problem))
      engine.ProjectContainer().BindInstance(std::make_shared<HouseAdService>(*service));
    else
      Log::Error("House-ad service: " + problem + "; the production setting holds");
  }

  SceneObject& counter = engine.CreateObject("Game Count");
  GameCountLimit& games = counter.AddComponent<GameCountLimit>(options.games);
  // Without this the counter would go with its scene, and the number of ended games with it.
  engine.DontDestroyOnLoad(counter);
  // The summary's functions may run after the counter is gone, so they hold a Ref and test it
  // instead of keeping the plain reference.
  Ref<GameCountLimit> gamesRef(&games);

  RunSummary summary(engine);
  // The game on the field, or else the last one that ended (the run may finish on the title).
  summary.Add([&engine, gamesRef]() -> std::string {
    auto line = [](const char* state, int score, int watermelons) {
      return std::string("state=") + state + " score=" + std::to_string(score) +
             " watermelons=" + std::to_string(watermelons);
    };
    if (const MainManager* field = engine.FindObjectOfType<MainManager>())
      return line(ToString(field->GetGameState()), field->GetScore(), field->GetWatermelonCount());
    // On the title after a game of 1200 points and 3 watermelons, the line still says score=1200
    // watermelons=3, from the counter's copies.
    if (gamesRef && gamesRef->GamesEnded() > 0)
      return line(ToString(GameState::STOP), gamesRef->LastScore(), gamesRef->LastWatermelons());
    return {};
  });
  summary.Add([gamesRef]() -> std::string {
    return gamesRef ? "games=" + std::to_string(gamesRef->GamesEnded()) : std::string();
  });
  summary.Add([&engine]() -> std::string {
    // Looked up, not asked for: the summary must not bring a save holder into being.
    SaveDataManager* save = engine.FindObjectOfType<SaveDataManager>();
    return save ? "coins=" + std::to_string(save->GetMoney()) : std::string();
  });

  // Added last: tools read the line's first keys by place.
  summary.Add([&engine, gamesRef]() -> std::string {
    auto line = [](int drops, int largest, float seconds) {
      // Two ints of at most 11 characters and a float of at most 43 make 94 with the labels, so
      // the text and its closing zero fit.
      char text[96];
      std::snprintf(text, sizeof text, "drops=%d largest_kind=%d seconds=%.2f", drops, largest,
                    static_cast<double>(seconds));
      return std::string(text);
    };
    if (const MainManager* field = engine.FindObjectOfType<MainManager>())
      return line(field->dropCount, field->largestKind, field->playSeconds);
    if (gamesRef && gamesRef->GamesEnded() > 0)
      return line(gamesRef->LastDrops(), gamesRef->LastLargestKind(), gamesRef->LastSeconds());
    return {};
  });

  SceneObject& notices = engine.CreateObject("Save Notices");
  notices.AddComponent<SaveNoticePresenter>();
  engine.DontDestroyOnLoad(notices);

  // Any other mode, an empty one included, adds no installer and leaves the mode in GameSettings
  // alone.
  if (options.mode == "normal" || options.mode == "item") {
    const auto mode =
        options.mode == "item" ? GameSettings::GameMode::Item : GameSettings::GameMode::Normal;
    // The mode is captured by value, since the installer may run after this function has returned.
    engine.AddProjectInstaller([mode](Container& c) { c.Resolve<GameSettings>()._GameMode(mode); });
  }

  if (options.autoplay) {
    SceneObject& bot = engine.CreateObject("Autoplay Bot");
    bot.AddComponent<AutoplayBot>(options.randomBot ? AutoplayBot::Aim::Random
                                                    : AutoplayBot::Aim::Careful);
    engine.DontDestroyOnLoad(bot);
  }
  return summary;
}

}  // namespace zabo
