#pragma once

#include <cmath>

#include "platform/Math.h"
#include "play/MainManager.h"

namespace zabo {

// Where things stand on the play field, in world units.
//
// The glass is exactly as wide as the drop window (a release is taken for |x| < 1.9), so every
// tap over the glass drops, right up to the walls. The camera is zoomed in on that box (8.5
// units of height on the 1920 pixel canvas, about 226 pixels a unit) and centred a little above
// the middle of it, so that the box still takes most of the width and the hold line and the
// floor sit where the score board and the banner leave room for them.
struct PlayFieldLayout {
  static constexpr float kCameraHalfHeight = 4.25f;
  static constexpr float kCameraY = 0.38f;
  static constexpr float kInnerHalfWidth = MainManager::kDropWindow;
  static constexpr float kFloorTop = -2.9f;
  static constexpr float kWallTop = 2.0f;
  static constexpr float kWallThickness = 0.26f;
  static constexpr float kDeadLineBottom = 1.78f;
  static constexpr float kDeadLineTop = 1.98f;
  static constexpr float kRedLineBottom = 1.0f;
  static constexpr float kRedLineTop = 1.78f;
  // Merges push the pieces near this point away: under the middle of the floor, so that a merge
  // jostles the bottom of the pile upwards a little (up to about seven of the smallest fruits'
  // radii above the floor) and leaves the rest alone.
  static constexpr Vec3 kMainManagerPosition{0, kFloorTop - 0.8f, 0};

  // The box was first made 4.5 units wide; the fruits, their weights and gravity keep the sizes
  // and the feel they had in it, scaled down by this much.
  static constexpr float kScale = 2 * kInnerHalfWidth / 4.5f;
  static constexpr float kGravity = -9.81f * kScale;

  // Radii grow by the same factor from kind to kind, the watermelon ten times the smallest: it
  // then spans nine tenths of the box.
  static float FruitRadius(int kind) { return kScale * 0.2f * std::pow(10.0f, (kind - 1) / 10.0f); }
  // Heavy enough that the merge push of at most 450 is a nudge; bigger fruits are heavier, but
  // not by their area, or the small ones would fly.
  static float FruitTemplateMass(int kind) {
    const float r = FruitRadius(kind) / kScale;
    return 25.0f / kScale * (1.0f + 3.14159f * r * r);
  }
};

}  // namespace zabo
