/*
 * Builds PlatformServices on an Engine and a temporary data folder, then checks that the given
 * options show in how the services behave. One test goes through saving, texts, ads, links and the
 * container bindings in turn. The other loads and shows an ad with nothing but engine frames to
 * move it along.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "helpers/TempFolder.h"
#include "platform/Log.h"
#include "platform/ads/AdSdk.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Container.h"
#include "platform/engine/Engine.h"
#include "platform/net/WebClient.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "platform/system/Localization.h"
#include "platform/system/PlatformServices.h"
#include "platform/system/SystemServices.h"

namespace zabo {
namespace {

TEST(PlatformServicesTest, CommandLineChoicesReachTheServices) {
  test::TempFolder folder;
  Engine engine(EngineConfig{1, 0.02f});
  PlatformOptions options;
  options.dataDir = folder / "data";
  options.language = "Japanese";
  options.ads = "failopen";
  options.openBrowser = false;
  PlatformServices services(engine, options);
  // Empties the process-wide folder override once the services are built. The files below are
  // still expected under the temporary folder, so the paths must be settled by then.
  DataFolder::Override({});

  services.Save().Save("Money", 5);
  EXPECT_TRUE(std::filesystem::exists(folder / "data/save.db"));
  services.Prefs().SetInt("LaunchCountForReview", 1);
  services.Prefs().Save();
  EXPECT_TRUE(std::filesystem::exists(folder / "data/prefs.db"));
  EXPECT_EQ(services.Texts().CurrentLanguage(), "Japanese");
  EXPECT_EQ(services.Texts().Translate("TestAdClose"), "閉じる");
  EXPECT_EQ(services.Ads().Mode(), AdFillMode::FailOpen);
  LogCapture log;
  // With openBrowser off, a valid address still counts as opened; only the log tells that no
  // browser was started.
  EXPECT_TRUE(services.System().OpenURL("https://example.com/terms"));
  EXPECT_TRUE(log.Contains("no browser"));

  Container container;
  services.Install(container);
  EXPECT_EQ(&container.Resolve<SaveFile>(), &services.Save());
  EXPECT_EQ(&container.Resolve<AdSdk>(), static_cast<AdSdk*>(&services.Ads()));
  EXPECT_TRUE(container.HasBinding<WebClient>());
  EXPECT_TRUE(container.HasBinding<Preferences>());
  EXPECT_TRUE(container.HasBinding<SystemServices>());
}

TEST(PlatformServicesTest, EngineFramesDriveTheAdOverlay) {
  test::TempFolder folder;
  Engine engine(EngineConfig{1, 0.1f});
  PlatformOptions options;
  options.dataDir = folder.Path();
  PlatformServices services(engine, options);
  DataFolder::Override({});
  std::shared_ptr<RewardedAd> ad;
  std::atomic<bool> loaded{false};
  // The ad is stored before the flag is set, so the loop below cannot stop on the flag with the ad
  // still unset.
  services.Ads().LoadRewarded("unit", {}, [&](auto a, auto) {
    ad = a;
    loaded = true;
  });
  // A fixed frame time puts the ads on the game's clock: the answer comes with the frames.
  for (int i = 0; i < 100 && !loaded; ++i) engine.Frame();
  // Fails both when 100 frames (10 s at 0.1 s each) bring no answer and when the answer carries no
  // ad.
  ASSERT_TRUE(ad);
  ad->Show(nullptr);
  engine.Frame();
  ASSERT_TRUE(services.Ads().CurrentOverlay());
  for (int i = 0; i < 30; ++i) engine.Frame();  // 3 s of fixed frame time
  EXPECT_TRUE(services.Ads().CurrentOverlay()->ended);
}

}  // namespace
}  // namespace zabo
