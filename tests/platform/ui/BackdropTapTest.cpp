#include <gtest/gtest.h>

#include "content/UiFactory.h"
#include "platform/engine/Engine.h"
#include "platform/ui/BackdropTap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace zabo {
namespace {

// An opener button in the middle of the screen, and a menu layer over it: its backdrop fills
// the screen, its panel (x 340..740, y 360..760) stands above the opener (y 910..1010).
class BackdropTapTest : public ::testing::Test {
 protected:
  BackdropTapTest() : engine_(EngineConfig{1, 0.02f}) {
    engine_.RegisterScene(
        {"UI", nullptr, [this](Engine& e) {
           SceneObject& root = UiFactory::Canvas(e, "Canvas", 0);
           opener_ = &UiFactory::MakeButton(e, root, "Opener",
                                            RectTransform({0.5f, 0.5f}, {0, 0}, {200, 100}), "Go",
                                            UiFactory::ButtonStyle::Primary);
           layer_ = &UiFactory::Rect(e, root, "Menu", RectTransform::Stretched());
           layer_->AddComponent<Image>(nullptr, UiFactory::kDim, true);
           UiFactory::Rect(e, *layer_, "Panel",
                           RectTransform({0.5f, 0}, {0, 360}, {400, 400}, {0.5f, 0}))
               .AddComponent<Image>(nullptr, Color::White(), true);
           layer_->AddComponent<BackdropTap>().OnTap().Add([this] { layer_->SetActive(false); });
           layer_->SetActive(false);
         }});
    engine_.LoadScene("UI");
    engine_.Frame();
    opener_->OnClick().Add([this] { layer_->SetActive(true); });
  }

  void Tap(Vec2 at) {
    engine_.GetInput().QueueMove(at);
    engine_.GetInput().QueueTap(at);
    engine_.Frame();
  }

  Engine engine_;
  Button* opener_ = nullptr;
  SceneObject* layer_ = nullptr;
};

TEST_F(BackdropTapTest, TheTapThatOpensTheMenuLeavesItOpenAndATapOnTheDimClosesIt) {
  Tap({540, 960});  // on the opener, where the dim is about to be
  engine_.Frame();
  ASSERT_TRUE(layer_->ActiveSelf());

  Tap({540, 560});  // on the panel
  engine_.Frame();
  EXPECT_TRUE(layer_->ActiveSelf());

  // Pressed on the panel, let go on the dim: not a tap on the dim.
  engine_.GetInput().QueueMove({540, 560});
  engine_.GetInput().QueuePress({540, 560});
  engine_.Frame();
  engine_.GetInput().QueueMove({540, 1500});
  engine_.GetInput().QueueRelease({540, 1500});
  engine_.Frame();
  EXPECT_TRUE(layer_->ActiveSelf());

  Tap({540, 1500});  // on the dim
  EXPECT_FALSE(layer_->ActiveSelf());

  // Opened again: its every-frame moment now runs in the very frame of the opening tap.
  Tap({540, 960});
  engine_.Frame();
  EXPECT_TRUE(layer_->ActiveSelf());
}

}  // namespace
}  // namespace zabo
