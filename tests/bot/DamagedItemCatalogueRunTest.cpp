#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/TempFolder.h"
#include "items/ItemMasterLoader.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SaveFile.h"
#include "platform/system/PlatformServices.h"
#include "run/GameSetup.h"
#include "save/SaveDataManager.h"
#include "scenes/MainSceneData.h"

namespace zabo::test {
namespace {

// The whole game as a headless `--autoplay --games 4` run wires it, with an item catalogue that
// is no JSON: every item the bot holds is refused when it picks it in the menu. The bot must not
// open the menu on the same refused pick again and again (the game would stand still for good):
// it gives up its item for that game and plays on, so the run reaches its end.
TEST(DamagedItemCatalogueRunTest, TheBotPlaysFourGamesThroughWithRefusedItems) {
  TempFolder data;
  {
    SaveFile save(data / SaveFile::kFileName);
    save.Save("SaveDataVersion", 1);
    save.Save("ZaboItems", std::vector<SaveDataManager::Item>{{1, 3}, {2, 3}, {3, 3}, {4, 3}});
  }
  LogCapture log;
  Engine engine(EngineConfig{77, 1.0f / 60});
  PlatformOptions platform;
  platform.dataDir = data.Path();
  platform.openBrowser = false;
  PlatformServices services(engine, platform);
  DataFolder::Override({});
  services.Install(engine.ProjectContainer());
  GameOptions options;
  options.autoplay = true;
  options.games = 4;
  const RunSummary summary = SetUpGame(engine, options);
  engine.RegisterScene(MainSceneData(ItemMasterLoader::LoadText("{\"itemParams\": [", "cut.json")));

  engine.LoadScene("Boot");
  engine.Run(150000);  // the four games take about 30000 frames
  EXPECT_TRUE(engine.QuitRequested()) << summary.Line();
  EXPECT_NE(summary.Line().find(" games=4 "), std::string::npos) << summary.Line();
  // Games 2 and 4 are played with items: one refused pick in each.
  EXPECT_EQ(log.Count(LogLevel::Error, "the item catalogue has no item"), 2);
  engine.Shutdown();
}

}  // namespace
}  // namespace zabo::test
