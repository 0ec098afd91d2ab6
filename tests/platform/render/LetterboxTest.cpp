#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Letterbox.h"

namespace zabo {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(LetterboxTest, CanvasIsFittedWholeAndCentred) {
  struct Case {
    Vec2 drawable;
    float scale;
    Vec2 offset;
  };
  for (const Case& c : {Case{{1080, 1920}, 1, {0, 0}},
                        Case{{1000, 1000}, 1000.0f / 1920, {218.75f, 0}},  // bars left and right
                        Case{{1080, 3840}, 1, {0, 960}},                   // bars above and below
                        Case{{540, 960}, 0.5f, {0, 0}}}) {
    const Letterbox box = Letterbox::Fit(c.drawable);
    EXPECT_FLOAT_EQ(box.scale, c.scale);
    ExpectNear(box.offset, c.offset);
  }
}

TEST(LetterboxTest, WindowToCanvasToWorldInASquareWindow) {
  const Vec2 window{1000, 1000};
  // Centre, the canvas's corners, and a point on the left bar (outside the canvas).
  ExpectNear(Letterbox::WindowToCanvas({500, 500}, window, window), {540, 960});
  ExpectNear(Letterbox::WindowToCanvas({218.75f, 0}, window, window), {0, 0});
  ExpectNear(Letterbox::WindowToCanvas({781.25f, 1000}, window, window), {1080, 1920});
  EXPECT_LT(Letterbox::WindowToCanvas({100, 500}, window, window).x, 0);
  // A high-density screen: window points are half the drawable pixels.
  ExpectNear(Letterbox::WindowToCanvas({250, 250}, {500, 500}, {1000, 1000}), {540, 960});
  ExpectNear(Letterbox::WindowToCanvas({109.375f, 500}, {500, 500}, {1000, 1000}), {0, 1920});

  // Canvas to world through a camera showing 10 units of height around (0, 1).
  Engine engine(EngineConfig{1, 0.02f});
  SceneObject& object = engine.CreateObject("Camera");
  object.Position({0, 1, -10});
  Camera& camera = object.AddComponent<Camera>(5.0f);
  const Vec3 centre = camera.ScreenToWorld(Letterbox::WindowToCanvas({500, 500}, window, window));
  EXPECT_NEAR(centre.x, 0, 1e-4f);
  EXPECT_NEAR(centre.y, 1, 1e-4f);
  const Vec3 corner = camera.ScreenToWorld(Letterbox::WindowToCanvas({218.75f, 0}, window, window));
  EXPECT_NEAR(corner.x, -2.8125f, 1e-3f);  // the canvas is 1080/192 = 5.625 units wide
  EXPECT_NEAR(corner.y, 6, 1e-3f);
  ExpectNear(camera.WorldToScreen({1, 2, 0}), {540 + 192, 960 - 192});
}

}  // namespace
}  // namespace zabo
