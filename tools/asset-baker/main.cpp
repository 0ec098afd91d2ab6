// Paints the game's art and synthesises its sounds once, at build time, into the build tree's
// folder of baked pictures (BakedArt::Folder()), from the same painting code the game would
// otherwise run at start. Usage:
//   asset-baker STAMP           (STAMP is touched once everything is written, for the build)
//   asset-baker --icons FOLDER  (the page's icons, icon-192.png and icon-512.png, into FOLDER)
//
// Pictures that the screens make from code (panels, buttons, icons, the play field's parts) are
// found by playing: each screen is built, then the bot plays one game headless, through every
// screen, in a data folder of its own; every picture asked for meanwhile is painted.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "AppIcon.h"
#include "content/FruitArt.h"
#include "content/GameContent.h"
#include "content/GameSounds.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/art/BakedArt.h"
#include "platform/engine/Engine.h"
#include "platform/storage/DataFolder.h"
#include "platform/system/PlatformServices.h"
#include "run/GameSetup.h"
#include "scenes/TitleSceneData.h"
#include "support/SupportSceneButton.h"

namespace {

void BakeWhatTheScreensMake() {
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / ("zabo-baker-" + std::to_string(getpid()));
  fs::remove_all(data);
  fs::create_directories(data);
  zabo::Log::SetLevel(zabo::LogLevel::Error);
  zabo::DataFolder::Override(data);
  {
    zabo::EngineConfig config;
    config.seed = 1;
    config.fixedFrameTime = 1.0f / 60;
    zabo::Engine engine(config);
    zabo::PlatformOptions platform;
    platform.dataDir = data.string();
    platform.openBrowser = false;
    zabo::PlatformServices services(engine, platform);
    services.Install(engine.ProjectContainer());
    zabo::SetUpGame(engine, {.autoplay = true, .games = 1});
    // Every picture registered by path, whether or not a screen of this run shows it.
    zabo::GameContent::RegisterResources(engine.GetResources());
    for (const std::string& path : engine.GetResources().PathsOf<zabo::Sprite>())
      engine.GetResources().Load<zabo::Sprite>(path);
    for (const std::string& scene :
         {std::string("Collection"), std::string("Shop"), zabo::SupportSceneButton::kSupportScene,
          std::string("Boot")}) {
      engine.LoadScene(scene);
      engine.Run(3);
    }
    engine.Run(60 * 60 * 30);  // a bot game takes a few minutes of game time
    // Whichever fruits a new player's collection shows locked, a later one shows the others.
    for (int kind = 1; kind <= zabo::FruitArt::kKinds; ++kind) zabo::FruitArt::Silhouette(kind);
    zabo::BakedArt::SaveAsked();
    engine.Shutdown();
  }
  std::error_code ec;
  fs::remove_all(data, ec);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc > 2 && std::string(argv[1]) == "--icons") {
      std::filesystem::create_directories(argv[2]);
      for (const int size : {192, 512})
        zabo::AppIcon::Paint(size).SavePng(std::string(argv[2]) + "/icon-" + std::to_string(size) +
                                           ".png");
      return 0;
    }
    std::filesystem::create_directories(zabo::BakedArt::Folder());
    zabo::FruitArt::Bake();
    zabo::FruitArt::BakeBadges(zabo::TitleFruitBadges());
    zabo::GameSounds::Bake();
    zabo::BakedArt::PaintAlways(true);
    BakeWhatTheScreensMake();
    zabo::BakedArt::PaintAlways(false);
    if (argc > 1) std::ofstream(argv[1]) << "baked\n";
  } catch (const std::exception& e) {
    std::fprintf(stderr, "asset-baker: %s\n", e.what());
    return 1;
  }
  return 0;
}
