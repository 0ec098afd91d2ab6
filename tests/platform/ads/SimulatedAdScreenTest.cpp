/*
 * Checks the visible side of the simulated ads: the full-screen test ad and the banner strip drawn
 * over a scene. The fixture ties the network to the engine's game clock and creates the screen's
 * objects once, hidden; loading and showing an ad then switches them on within a few frames. Tests
 * step the engine with Frames and compare the objects, the captured pixels or the button presses
 * with the state the network reports.
 */
#include "content/GameContent.h"
#include "platform/ads/SimulatedAdScreen.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/UiFactory.h"
#include "helpers/FrameCapture.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace zabo {
namespace {

// The screen of the simulated ads over an empty scene, on the game's clock so that every answer
// comes in a known frame. ZABO_KEEP_SCREENSHOT=DIR keeps a picture of the test ad.
class SimulatedAdScreenTest : public ::testing::Test {
 protected:
  SimulatedAdScreenTest()
      : network_(std::make_shared<SimulatedAdNetwork>(Options())), engine_(EngineConfig{1, 0.02f}) {
    engine_.ProjectContainer().BindInstance<SimulatedAdNetwork>(network_);
    network_->AttachTo(engine_, AdClock::Game);
    SceneObject& ads = SimulatedAdScreen::Create(engine_, GameContent::AdLook());
    root_ = &ads;
    engine_.RegisterScene({"Screen", nullptr, [](Engine&) {}});
    engine_.LoadScene("Screen");
    engine_.Frame();
  }
  static SimulatedAdNetwork::Options Options() {
    SimulatedAdNetwork::Options options;
    // Two frames of 0.02 s, so the four frames the tests run after a load leave room for the
    // answer.
    options.loadDelaySeconds = 0.04;
    return options;
  }
  // Looks among the direct children only and returns null for an unknown name. The tests
  // dereference the result, so the names must match those the screen gives its parts.
  SceneObject* Part(const char* name) const {
    for (auto& child : root_->Children())
      if (child->Name() == name) return child.get();
    return nullptr;
  }
  static SceneObject* Child(SceneObject& parent, const char* name) {
    for (auto& child : parent.Children())
      if (child->Name() == name) return child.get();
    return nullptr;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Frame();
  }

  // Declared before the engine, because members are built in this order and destroyed in reverse:
  // the network is there first and the test's hold on it outlasts the engine.
  std::shared_ptr<SimulatedAdNetwork> network_;
  Engine engine_;
  SceneObject* root_ = nullptr;
};

TEST_F(SimulatedAdScreenTest, AFullScreenAdIsShownUntilItsCloseButtonIsPressed) {
  std::shared_ptr<InterstitialAd> ad;
  network_->LoadInterstitial("unit-1", {}, [&](auto loaded, auto) { ad = loaded; });
  Frames(4);
  ASSERT_TRUE(ad);
  // The object exists before any ad is shown and is merely inactive, so this reference stays good
  // through the whole test.
  SceneObject& overlay = *Part("Test Ad");
  EXPECT_FALSE(overlay.ActiveSelf());

  ad->Show();
  Frames(2);
  ASSERT_TRUE(network_->CurrentOverlay());
  EXPECT_TRUE(overlay.ActiveSelf());
  // The term itself appears, since no translation table is loaded here.
  EXPECT_EQ(Child(overlay, "Title")->GetComponent<Text>()->Value(), "TestAdCaption");
  EXPECT_EQ(Child(overlay, "Note")->GetComponent<Text>()->Value(), "unit-1");
  SceneObject& close = *Child(overlay, "Close");
  const Rect drawn = close.GetComponent<RectTransform>()->CanvasRect();
  // The network tests taps against its own rectangle, so the drawn button has to lie exactly on it
  // or a press would miss.
  const AdRect wanted = network_->CurrentOverlay()->closeButton;
  EXPECT_FLOAT_EQ(drawn.x, wanted.x);
  EXPECT_FLOAT_EQ(drawn.y, wanted.y);
  EXPECT_FLOAT_EQ(drawn.w, wanted.width);

  test::CaptureFrame(engine_, "test-ad");

  // Raised directly, as this scene has no event system to carry a tap.
  close.GetComponent<Button>()->OnClick().Raise();
  Frames(2);
  EXPECT_FALSE(network_->CurrentOverlay());
  EXPECT_FALSE(overlay.ActiveSelf());
}

// Nothing of the game shows through a full-screen ad: a white screen behind it leaves its
// backdrop's colour exactly as it is.
TEST_F(SimulatedAdScreenTest, AFullScreenAdHidesTheGameBehindIt) {
  SceneObject& game = UiFactory::Canvas(engine_, "Game", 0);
  // White is the brightest thing that could show through: a backdrop letting just 5% of it pass
  // would lift red from 31 to about 42, far outside the tolerance.
  UiFactory::Picture(engine_, game, "White", RectTransform::Stretched(), nullptr, Color::White());
  std::shared_ptr<InterstitialAd> ad;
  network_->LoadInterstitial("unit-1", {}, [&](auto loaded, auto) { ad = loaded; });
  Frames(4);
  ASSERT_TRUE(ad);
  ad->Show();
  Frames(2);
  const Bitmap image = test::CaptureFrame(engine_, "test-ad-over-white");
  const Rgba8 corner = image.At(60, 300);
  // 0.12 * 255 is 30.6, which rounds to 31.
  EXPECT_NEAR(corner.r, 31, 1);  // the backdrop's 0.12, not lightened by the white
  EXPECT_NEAR(corner.b, 41, 1);
}

// Real taps through the event system: the ad keeps a tap from the game's button behind it, and
// its close button closes it.
TEST_F(SimulatedAdScreenTest, TapsGoToTheAdAndNotToTheGameBehindIt) {
  // Without it a queued tap would reach no button, and a count of zero presses would prove
  // nothing.
  engine_.CreateObject("EventSystem").AddComponent<EventSystem>();
  SceneObject& game = UiFactory::Canvas(engine_, "Game", 0);
  int gamePresses = 0;
  UiFactory::MakeButton(engine_, game, "Behind", RectTransform::Stretched(), "",
                        UiFactory::ButtonStyle::Primary)
      .OnClick()
      .Add([&] { ++gamePresses; });
  std::shared_ptr<InterstitialAd> ad;
  network_->LoadInterstitial("unit-1", {}, [&](auto loaded, auto) { ad = loaded; });
  Frames(4);
  ASSERT_TRUE(ad);
  ad->Show();
  Frames(2);
  ASSERT_TRUE(network_->CurrentOverlay());

  // The middle of the canvas, where the stretched button lies right behind the ad and away from
  // the ad's close button.
  engine_.GetInput().QueueTap({540, 960});
  Frames(2);
  EXPECT_EQ(gamePresses, 0);
  EXPECT_TRUE(network_->CurrentOverlay());

  // Read while the ad is still up, since the overlay is gone once the tap has closed it.
  const AdRect close = network_->CurrentOverlay()->closeButton;
  engine_.GetInput().QueueTap({close.x + close.width / 2, close.y + close.height / 2});
  Frames(2);
  EXPECT_FALSE(network_->CurrentOverlay());
  // The tap that closed the ad must not carry on to the button underneath.
  EXPECT_EQ(gamePresses, 0);

  engine_.GetInput().QueueTap({540, 960});  // the game's button answers again
  Frames(2);
  EXPECT_EQ(gamePresses, 1);
}

TEST_F(SimulatedAdScreenTest, ALoadedBannerIsAStripAtTheBottomUntilHidden) {
  SceneObject& banner = *Part("Test Banner");
  auto view = network_->CreateBannerView("unit-b", network_->AnchoredAdaptiveBannerSize(),
                                         AdPosition::Bottom);
  view->LoadAd({});
  // One frame is 0.02 s of the 0.04 s delay; the four that follow bring it to 0.10 s, well past
  // the answer.
  Frames(1);
  EXPECT_FALSE(banner.ActiveSelf());  // still loading
  Frames(4);
  ASSERT_TRUE(banner.ActiveSelf());
  const Rect drawn = banner.GetComponent<RectTransform>()->CanvasRect();
  EXPECT_FLOAT_EQ(drawn.Bottom(), SimulatedAdNetwork::kCanvasHeight);
  EXPECT_FLOAT_EQ(drawn.w, SimulatedAdNetwork::kCanvasWidth);

  // Hiding acts on the view alone, and the screen follows at its next frame.
  view->Hide();
  Frames(1);
  EXPECT_FALSE(banner.ActiveSelf());
}

}  // namespace
}  // namespace zabo
