/*
 * Checks that a 1080 x 1920 canvas fitted into drawables of several sizes gets one scale for both
 * axes and a centring offset.
 */
#include <gtest/gtest.h>

#include "platform/render/Letterbox.h"

namespace zabo {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(LetterboxTest, ACanvasOfAnotherShapeIsFittedWholeAndCentred) {
  struct Case {
    Vec2 drawable;
    float scale;
    Vec2 offset;
  };
  // In the square drawable the height limits the scale, so the canvas is 562.5 wide and half the
  // remaining 437.5 gives the offset 218.75.
  for (const Case& c : {Case{{1080, 1920}, 1, {0, 0}},
                        Case{{1000, 1000}, 1000.0f / 1920, {218.75f, 0}},  // left and right
                        Case{{1080, 3840}, 1, {0, 960}},                   // above and below
                        Case{{540, 960}, 0.5f, {0, 0}}}) {
    const Letterbox box = Letterbox::Fit(c.drawable, {1080, 1920});
    EXPECT_FLOAT_EQ(box.scale, c.scale);
    ExpectNear(box.offset, c.offset);
  }
}

}  // namespace
}  // namespace zabo
