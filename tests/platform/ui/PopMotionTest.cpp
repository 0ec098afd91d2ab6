#include <gtest/gtest.h>

#include <algorithm>

#include "content/UiFactory.h"
#include "platform/engine/Engine.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PopMotion.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTree.h"

namespace zabo {
namespace {

// A button on the screen and two dialog layers over it, each a dim and a panel that pops, with
// a button in the panel's middle.
//   screen button: x 440..640, y 910..1010 (under both panels' buttons)
//   panel: x 340..740, y 760..1160; its button: x 440..640, y 910..1010
class PopMotionTest : public ::testing::Test {
 protected:
  struct Layer {
    SceneObject* layer = nullptr;
    Button* button = nullptr;
    int clicks = 0;
  };

  PopMotionTest() : engine_(EngineConfig{1, 0.02f}) {
    engine_.RegisterScene({"UI", nullptr, [this](Engine& e) {
                             SceneObject& root = UiFactory::Canvas(e, "Canvas", 0);
                             screenButton_ = &Button(e, root, "Screen Button");
                             for (Layer& l : layers_) l = Dialog(e, root);
                           }});
    engine_.LoadScene("UI");
    engine_.Frame();
    screenButton_->OnClick().Add([this] { ++screenClicks_; });
    for (Layer& l : layers_) l.button->OnClick().Add([&l] { ++l.clicks; });
  }

  static zabo::Button& Button(Engine& e, SceneObject& parent, const char* name) {
    return UiFactory::MakeButton(e, parent, name, RectTransform({0.5f, 0.5f}, {0, 0}, {200, 100}),
                                 "OK", UiFactory::ButtonStyle::Primary);
  }
  static Layer Dialog(Engine& e, SceneObject& root) {
    SceneObject& layer = UiFactory::Rect(e, root, "Layer", RectTransform::Stretched());
    layer.AddComponent<Image>(nullptr, UiFactory::kDim, true).Backdrop(true);
    SceneObject& panel =
        UiFactory::Rect(e, layer, "Panel", RectTransform({0.5f, 0.5f}, {0, 0}, {400, 400}));
    panel.AddComponent<Image>(nullptr, Color::White(), true);
    layer.AddComponent<PopMotion>(panel);
    Layer made{&layer, &Button(e, panel, "Panel Button")};
    layer.SetActive(false);
    return made;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Frame();
  }
  void Tap(Vec2 at) {
    engine_.GetInput().QueueMove(at);
    engine_.GetInput().QueueTap(at);
    engine_.Frame();
  }
  // This frame's node of a graphic, or none when it is not drawn.
  const UiNode* NodeOf(const Graphic& graphic) {
    nodes_ = UiTree::Collect(engine_);
    auto it = std::find_if(nodes_.begin(), nodes_.end(),
                           [&](const UiNode& n) { return n.graphic == &graphic; });
    return it == nodes_.end() ? nullptr : &*it;
  }
  static int SettleFrames() { return static_cast<int>(PopMotion::kSeconds / 0.02f) + 2; }

  Engine engine_;
  zabo::Button* screenButton_ = nullptr;
  Layer layers_[2];
  int screenClicks_ = 0;
  std::vector<UiNode> nodes_;
};

TEST_F(PopMotionTest, AnOpeningPanelGrowsInTheDrawingOnlyAndTakesATapAtOnce) {
  layers_[0].layer->SetActive(true);
  engine_.Frame();
  const UiNode* node = NodeOf(*layers_[0].button);
  ASSERT_NE(node, nullptr);
  const Rect drawn = node->context.CanvasRect(), layout = node->hit.CanvasRect();
  EXPECT_LT(drawn.w, layout.w);
  EXPECT_LT(node->context.tint.a, 1);
  // What the pointer and the bot see is the layout, wherever the growth stands.
  EXPECT_EQ(layers_[0].button->Object().GetComponent<RectTransform>()->CanvasRect().w, layout.w);
  EXPECT_TRUE(PopMotion::AnyMoving(engine_));
  // The pointer finds the button inside its layout but outside its still small drawing ...
  ASSERT_GT(drawn.x, layout.x + 1);
  const UiNode* hit = UiTree::Raycast(nodes_, {layout.x + 1, layout.y + 1});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->graphic, layers_[0].button);
  // ... and a tap on it is taken in the first frames of the opening.
  Tap({layout.x + layout.w / 2, layout.y + layout.h / 2});
  EXPECT_EQ(layers_[0].clicks, 1);
  EXPECT_EQ(screenClicks_, 0);

  Frames(SettleFrames());
  EXPECT_FALSE(PopMotion::AnyMoving(engine_));
  node = NodeOf(*layers_[0].button);
  EXPECT_FLOAT_EQ(node->context.CanvasRect().w, node->hit.CanvasRect().w);
  EXPECT_FLOAT_EQ(node->context.tint.a, 1);
}

TEST_F(PopMotionTest, AClosingPanelIsDrawnWithoutTakingTapsUntilItHasGone) {
  layers_[0].layer->SetActive(true);
  Frames(SettleFrames());
  layers_[0].layer->SetActive(false);
  engine_.Frame();
  const UiNode* node = NodeOf(*layers_[0].button);
  ASSERT_NE(node, nullptr);
  EXPECT_FALSE(node->raycastable);
  EXPECT_LT(node->context.tint.a, 1);
  // The tap goes through to the screen under it, in the first frame after the close.
  Tap({540, 960});
  EXPECT_EQ(layers_[0].clicks, 0);
  EXPECT_EQ(screenClicks_, 1);

  Frames(SettleFrames());
  EXPECT_EQ(NodeOf(*layers_[0].button), nullptr);
  EXPECT_FALSE(PopMotion::AnyMoving(engine_));
}

// Hidden halfway through its opening, a panel closes from the alpha it had reached; hidden in
// the very frame it was shown, it leaves nothing to draw.
TEST_F(PopMotionTest, APanelTurnedRoundHalfwayGoesOnFromWhereItStood) {
  const Graphic& panel = *layers_[0].layer->GetComponent<Image>();
  layers_[0].layer->SetActive(true);
  Frames(3);
  const float opened = NodeOf(panel)->context.tint.a;
  ASSERT_GT(opened, 0.2f);
  ASSERT_LT(opened, 0.9f);
  layers_[0].layer->SetActive(false);
  EXPECT_NEAR(NodeOf(panel)->context.tint.a, opened, 0.01f);
  engine_.Frame();
  EXPECT_LT(NodeOf(panel)->context.tint.a, opened);

  Frames(SettleFrames());
  layers_[0].layer->SetActive(true);
  layers_[0].layer->SetActive(false);
  EXPECT_EQ(NodeOf(panel), nullptr);
}

TEST_F(PopMotionTest, StackedDialogsDimTheScreenOnce) {
  auto dims = [&] {
    std::vector<float> alphas;
    for (const DrawItem& item : SceneRenderer::Build(engine_).items)
      if (!item.sprite && item.size.x >= CanvasSize::Width && item.color.r == UiFactory::kDim.r)
        alphas.push_back(item.color.a);
    return alphas;
  };
  layers_[0].layer->SetActive(true);
  Frames(SettleFrames());
  ASSERT_EQ(dims().size(), 1u);
  layers_[1].layer->SetActive(true);
  engine_.Frame();
  // While the upper one fades in, the screen keeps the lower one's full dim, not more.
  EXPECT_EQ(dims(), std::vector<float>{UiFactory::kDim.a});
  Frames(SettleFrames());
  EXPECT_EQ(dims(), std::vector<float>{UiFactory::kDim.a});
  // The lower one closes under the upper one: the dim stays as it is.
  layers_[0].layer->SetActive(false);
  engine_.Frame();
  EXPECT_EQ(dims(), std::vector<float>{UiFactory::kDim.a});
}

TEST_F(PopMotionTest, ANewSceneFadesInWhileItTakesTapsFromItsFirstFrame) {
  int clicks = 0;
  engine_.RegisterScene({"Next", nullptr, [&](Engine& e) {
                           SceneObject& root = UiFactory::Canvas(e, "Canvas", 0);
                           Button(e, root, "Next Button").OnClick().Add([&] { ++clicks; });
                           // A platform overlay (an ad's strip) stays over the wash.
                           SceneObject& ads =
                               UiFactory::Canvas(e, "Overlay", SceneRenderer::kOverlaySortingOrder);
                           UiFactory::Picture(e, ads, "Strip", RectTransform::Stretched(0, 1800),
                                              nullptr, Color::Rgb(0x20, 0x20, 0x20));
                         }});
  engine_.LoadScene("Next");
  Tap({540, 960});  // the frame that builds the scene
  EXPECT_EQ(clicks, 1);
  const float fade = SceneRenderer::SceneFade(engine_);
  EXPECT_GT(fade, 0.5f);
  EXPECT_LT(fade, 1);
  auto washAt = [&](const DrawList& list) {
    for (std::size_t i = 0; i < list.items.size(); ++i)
      if (list.items[i].size.x >= 3 * CanvasSize::Width) return static_cast<int>(i);
    return -1;
  };
  const DrawList list = SceneRenderer::Build(engine_);
  // The wash of the background colour lies over the scene, under the overlay's strip.
  const int wash = washAt(list);
  ASSERT_EQ(wash, static_cast<int>(list.items.size()) - 2);
  EXPECT_FLOAT_EQ(list.items[wash].color.a, fade);
  EXPECT_EQ(list.items[wash].color.r, list.clearColor.r);

  Frames(static_cast<int>(SceneRenderer::kSceneFadeSeconds / 0.02f) + 1);
  EXPECT_EQ(SceneRenderer::SceneFade(engine_), 0);
  EXPECT_EQ(washAt(SceneRenderer::Build(engine_)), -1);
}

}  // namespace
}  // namespace zabo
