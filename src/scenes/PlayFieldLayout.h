#pragma once

#include <cmath>

#include "platform/Math.h"

namespace zabo {

// Where things stand on the play field, in world units (the camera shows 10 units of height).
// The held piece hangs at y = 2.55 and x within ±1.8; the box is just wide enough for that.
struct PlayFieldLayout {
  static constexpr float kCameraHalfHeight = 5;
  static constexpr float kInnerHalfWidth = 2.25f;
  static constexpr float kFloorTop = -3.9f;
  static constexpr float kWallTop = 2.0f;
  static constexpr float kWallThickness = 0.3f;
  static constexpr float kDeadLineBottom = 1.78f;
  static constexpr float kDeadLineTop = 1.98f;
  static constexpr float kRedLineBottom = 1.0f;
  static constexpr float kRedLineTop = 1.78f;
  // Merges push the pieces near this point away: just under the middle of the floor, so that a
  // merge jostles the bottom of the pile upwards a little and leaves the rest alone.
  static constexpr Vec3 kMainManagerPosition{0, kFloorTop - 0.6f, 0};
  static constexpr float kGravity = -9.81f;

  // Radii grow by the same factor from kind to kind: 0.2 for the smallest, 2.0 for the
  // watermelon, which then nearly spans the 4.5 wide box.
  static float FruitRadius(int kind) { return 0.2f * std::pow(10.0f, (kind - 1) / 10.0f); }
  // Heavy enough that the merge push of at most 450 moves a fruit by about a metre a second,
  // a nudge; bigger fruits are heavier, but not by their area, or the small ones would fly.
  static float FruitTemplateMass(int kind) {
    const float r = FruitRadius(kind);
    return 25.0f * (1.0f + 3.14159f * r * r);
  }
};

}  // namespace zabo
