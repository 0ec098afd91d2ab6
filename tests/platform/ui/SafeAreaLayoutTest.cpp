#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/CanvasShape.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTree.h"

namespace zabo {
namespace {

// A phone of 390 x 844 points with a notch of 47 and a home bar of 34: a canvas of 1080 x 2337
// whose safe area runs from y 130.15 to y 2242.85.
class SafeAreaLayoutTest : public ::testing::Test {
 protected:
  SafeAreaLayoutTest() : engine_(EngineConfig{1, 0.02f}) {
    CanvasShape::UseScreen({390, 844}, {0, 47, 0, 34});
    canvas_ = &engine_.CreateObject("Canvas");
    canvas_->AddComponent<Canvas>();
  }
  ~SafeAreaLayoutTest() override { CanvasShape::Reset(); }

  SceneObject& Widget(SceneObject& parent, const std::string& name, RectTransform rect,
                      RectTransform::Area area = RectTransform::Area::ByAnchors) {
    SceneObject& object = engine_.CreateObject(name, &parent);
    object.AddComponent<RectTransform>(rect).CanvasArea(area);
    return object;
  }
  static Rect At(const SceneObject& object) { return UiTree::Resolve(object).CanvasRect(); }

  Engine engine_;
  SceneObject* canvas_ = nullptr;
};

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.w, expected.w, 0.01f);
  EXPECT_NEAR(actual.h, expected.h, 0.01f);
}

TEST_F(SafeAreaLayoutTest, PinnedWidgetsKeepInsideTheSafeAreaAndStretchedOnesReachTheEdges) {
  using Area = RectTransform::Area;
  const Rect safe = CanvasShape::SafeRect();
  ASSERT_NEAR(safe.y, 47 * 1080.0f / 390, 0.05f);
  SceneObject& layer = Widget(*canvas_, "Layer", RectTransform::Stretched());
  SceneObject& panel = Widget(*canvas_, "Panel", RectTransform({0.5f, 0.5f}, {0, 0}, {600, 400}));
  SceneObject& bar = Widget(*canvas_, "Top Bar", RectTransform::Stretched());
  auto* barRect = bar.GetComponent<RectTransform>();
  barRect->AnchorMax({1, 0});
  barRect->Pivot({0.5f, 0});
  barRect->SizeDelta({0, 100});
  struct Case {
    const SceneObject& widget;
    Rect expected;
  };
  const Case cases[] = {
      // A score in the top left corner, and a button standing on the bottom of a full layer.
      {Widget(*canvas_, "Corner", RectTransform({0, 0}, {60, 80}, {200, 100}, {0, 0})),
       {60, safe.y + 80, 200, 100}},
      {Widget(layer, "On The Bottom", RectTransform({0.5f, 1}, {0, -48}, {400, 150}, {0.5f, 1})),
       {340, safe.Bottom() - 48 - 150, 400, 150}},
      // A backdrop reaches the real edges; a bar across the top, the real sides.
      {layer, CanvasShape::Whole()},
      {bar, {0, safe.y, 1080, 100}},
      // Inside a panel, only the panel counts.
      {Widget(panel, "In The Panel", RectTransform({0, 0}, {10, 10}, {50, 50}, {0, 0})),
       {240 + 10, safe.Center().y - 200 + 10, 50, 50}},
      // A widget placed at canvas pixels, and a frame that clears the notch though it stretches.
      {Widget(*canvas_, "At Pixels", RectTransform({0, 0}, {5, 5}, {10, 10}, {0, 0}), Area::Whole),
       {5, 5, 10, 10}},
      {Widget(*canvas_, "Frame", RectTransform::Stretched(0, 0, 0, 170), Area::Safe),
       {0, safe.y, 1080, safe.h - 170}},
  };
  for (const Case& c : cases) ExpectRect(At(c.widget), c.expected, c.widget.Name());
}

}  // namespace
}  // namespace zabo
