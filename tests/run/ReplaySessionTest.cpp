#include "content/GameContent.h"
#include "run/ReplaySession.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "content/UiFactory.h"
#include "helpers/TempFolder.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/ads/SimulatedAdScreen.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace zabo {
namespace {

// A test ad over a game button that fills the screen, on the game's clock; the ad is shown at a
// fixed frame and, live, closed with a tap of the pointer on its close button.
struct AdOverButton {
  std::shared_ptr<SimulatedAdNetwork> network = std::make_shared<SimulatedAdNetwork>();
  Engine engine{EngineConfig{1, 1.0f / 60}};
  int gamePresses = 0;

  AdOverButton() {
    engine.ProjectContainer().BindInstance<SimulatedAdNetwork>(network);
    network->AttachTo(engine, AdClock::Game);
    SimulatedAdScreen::Create(engine, GameContent::AdLook());
    engine.RegisterScene({"Screen", nullptr, [this](Engine& e) {
                            e.CreateObject("EventSystem").AddComponent<EventSystem>();
                            SceneObject& game = UiFactory::Canvas(e, "Game", 0);
                            UiFactory::MakeButton(e, game, "Behind", RectTransform::Stretched(), "",
                                                  UiFactory::ButtonStyle::Primary)
                                .OnClick()
                                .Add([this] { ++gamePresses; });
                          }});
    engine.LoadScene("Screen");
  }

  // Runs `frames` frames; `tap` says whether to tap the close button as soon as the ad shows.
  void Run(int frames, bool tap) {
    std::shared_ptr<InterstitialAd> ad;
    network->LoadInterstitial("unit-1", {}, [&ad](auto loaded, auto) { ad = loaded; });
    bool shown = false, tapped = false;
    for (int i = 0; i < frames; ++i) {
      if (ad && !shown) {
        ad->Show();
        shown = true;
      }
      if (const auto overlay = network->CurrentOverlay(); overlay && tap && !tapped) {
        const AdRect& close = overlay->closeButton;
        engine.GetInput().QueueTap({close.x + close.width / 2, close.y + close.height / 2});
        tapped = true;
      }
      engine.Frame();
    }
  }
};

// The window's tap on the ad's close button is the pointer's: played back, it closes the ad as
// it did, and it is not taken a second time as a tap on the ad.
TEST(ReplaySessionTest, APointerTapThatClosedAnAdPlaysBackAsItWent) {
  test::TempFolder folder;
  const std::string path = (folder / "ad.replay").string();
  {
    AdOverButton live;  // one engine at a time
    ReplayFile header;
    header.version = "v";
    header.dt = 1.0f / 60;
    ReplaySession recording(live.engine, path, header);
    live.Run(60, true);
    ASSERT_TRUE(recording.Finish());
    ASSERT_FALSE(live.network->CurrentOverlay());
    ASSERT_EQ(live.gamePresses, 0);
  }

  std::string problem;
  const std::optional<ReplayFile> replay = ReplayFile::Load(path, "v", problem);
  ASSERT_TRUE(replay) << problem;
  AdOverButton played;
  ReplaySession playing(played.engine, *replay);
  played.Run(60, false);
  EXPECT_FALSE(played.network->CurrentOverlay());
  EXPECT_EQ(played.gamePresses, 0);
}

// A run whose window went to the background for a while (its time standing still) plays back
// with the same game time, in a window that stays up; and a replay's window minimised does not
// stop the recorded time.
TEST(ReplaySessionTest, TheBackgroundsOfARunAreItsOwnAndNotTheReplayWindows) {
  test::TempFolder folder;
  const std::string path = (folder / "away.replay").string();
  // Runs 60 frames, in the background from frame 10 to frame 30.
  const auto run = [](Engine& engine, bool awayAt10) {
    engine.RegisterScene({"Empty", nullptr, [](Engine&) {}});
    engine.LoadScene("Empty");
    for (int i = 0; i < 60; ++i) {
      if (i == 10) engine.SetPaused(awayAt10);
      if (i == 30) engine.SetPaused(!awayAt10);
      engine.Frame();
    }
    return engine.GetTime().time;
  };
  double recorded = 0;
  {
    Engine engine{EngineConfig{1, 1.0f / 60}};
    ReplayFile header;
    header.version = "v";
    header.dt = 1.0f / 60;
    ReplaySession recording(engine, path, header);
    recorded = run(engine, true);
    ASSERT_TRUE(recording.Finish());
  }
  EXPECT_NEAR(recorded, 40.0f / 60, 1e-4);
  std::string problem;
  const std::optional<ReplayFile> replay = ReplayFile::Load(path, "v", problem);
  ASSERT_TRUE(replay) << problem;
  Engine engine{EngineConfig{1, 1.0f / 60}};
  ReplaySession playing(engine, *replay);
  EXPECT_EQ(run(engine, false), recorded);
}

}  // namespace
}  // namespace zabo
