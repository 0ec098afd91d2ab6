#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/CanvasShape.h"
#include "platform/render/Letterbox.h"

namespace zabo {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class CanvasShapeTest : public ::testing::Test {
 protected:
  ~CanvasShapeTest() override { CanvasShape::Reset(); }
};

TEST_F(CanvasShapeTest, KeepsTheWidthOnTallScreensAndTheHeightOnWideOnes) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    Vec2 screen, canvas;
  };
  for (const Case& c :
       {Case{{1080, 1920}, {1080, 1920}}, Case{{540, 960}, {1080, 1920}},
        Case{{390, 844}, {1080, 2337}},   // a tall phone
        Case{{360, 640}, {1080, 1920}},   // 9:16 exactly
        Case{{768, 1024}, {1440, 1920}},  // a tablet
        Case{{844, 390}, {4155, 1920}},   // a phone turned
        Case{{1, 100000}, {1080, 7680}},  // bounded
        Case{{0, 0}, {1080, 1920}}, Case{{-5, 10}, {1080, 1920}}, Case{{kNaN, 10}, {1080, 1920}}}) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    EXPECT_EQ(CanvasShape::For(c.screen), c.canvas);
  }
}

TEST_F(CanvasShapeTest, SafeInsetsComeInCanvasPixelsAndCannotHideTheGame) {
  // An iPhone's notch and home bar, in CSS pixels of a 390 x 844 page.
  CanvasShape::UseScreen({390, 844}, {0, 47, 0, 34});
  const float perPoint = 1080.0f / 390;
  EXPECT_NEAR(CanvasShape::Safe().top, 47 * perPoint, 0.05f);
  EXPECT_NEAR(CanvasShape::Safe().bottom, 34 * perPoint, 0.05f);
  const Rect safe = CanvasShape::SafeRect();
  EXPECT_NEAR(safe.Bottom(), 2337 - 34 * perPoint, 0.05f);
  EXPECT_EQ(safe.w, 1080);

  // A phone turned, its home bar under a canvas 1920 tall: the canvas grows at the screen's
  // shape until the safe area holds the portrait canvas's height.
  CanvasShape::UseScreen({844, 390}, {47, 0, 47, 21});
  const Vec2 turned = CanvasShape::Size();
  EXPECT_NEAR(turned.x / turned.y, 844.0f / 390, 0.001f);
  EXPECT_NEAR(CanvasShape::SafeRect().h, 1920, 1);
  EXPECT_GE(CanvasShape::SafeRect().h, 1920);
  EXPECT_NEAR(CanvasShape::Safe().bottom, 21 * turned.y / 390, 0.1f);

  // Broken values from a page: at most a quarter of a side, never negative or NaN.
  CanvasShape::UseScreen({390, 844}, {-10, 5000, std::nanf(""), 0});
  EXPECT_EQ(CanvasShape::Safe().left, 0);
  EXPECT_EQ(CanvasShape::Safe().right, 0);
  EXPECT_NEAR(CanvasShape::SafeRect().h, 1920, 1);  // grown from 2337 for the quarter it lost
  EXPECT_NEAR(CanvasShape::Safe().top, CanvasShape::Size().y / 4, 1);
}

TEST_F(CanvasShapeTest, AWindowIsFilledAndTheCameraShowsMoreOfTheWorldAtItsScale) {
  const Vec2 window{1000, 1000};
  CanvasShape::UseScreen(window);
  const Vec2 canvas = CanvasShape::Size();
  ASSERT_EQ(canvas, (Vec2{1920, 1920}));
  const Letterbox box = Letterbox::Fit(window, canvas);
  EXPECT_FLOAT_EQ(box.scale, 1000.0f / 1920);
  ExpectNear(box.offset, {0, 0});
  ExpectNear(Letterbox::WindowToCanvas({0, 0}, window, window, canvas), {0, 0});
  ExpectNear(Letterbox::WindowToCanvas({1000, 1000}, window, window, canvas), {1920, 1920});
  // A high-density screen: window points are half the drawable pixels.
  ExpectNear(Letterbox::WindowToCanvas({250, 250}, {500, 500}, window, canvas), {960, 960});

  // A camera showing 10 units of the portrait canvas's height around (0, 1): 192 pixels a unit
  // still, centred on the wider canvas.
  Engine engine(EngineConfig{1, 0.02f});
  SceneObject& object = engine.CreateObject("Camera");
  object.Position({0, 1, -10});
  Camera& camera = object.AddComponent<Camera>(5.0f);
  EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 192);
  const Vec3 centre = camera.ScreenToWorld({960, 960});
  EXPECT_NEAR(centre.x, 0, 1e-4f);
  EXPECT_NEAR(centre.y, 1, 1e-4f);
  const Vec3 corner = camera.ScreenToWorld({0, 0});
  EXPECT_NEAR(corner.x, -5, 1e-3f);
  EXPECT_NEAR(corner.y, 6, 1e-3f);
  ExpectNear(camera.WorldToScreen({1, 2, 0}), {960 + 192, 960 - 192});
}

}  // namespace
}  // namespace zabo
