#pragma once

#include "content/FruitArt.h"
#include "platform/Math.h"
#include "play/MainManager.h"

namespace zabo {

// Where things stand on the play field, in world units.
//
// The glass is exactly as wide as the drop window (a release is taken for |x| < 1.9), so every
// tap over the glass drops, right up to the walls. The camera is zoomed in on that box (7.8
// units of height on the 1920 pixel canvas, about 246 pixels a unit) so that the glass takes
// nearly the whole width (87 %) and a tap near a phone's edge still drops; it is centred a
// little above the middle of the box, so that the hold line sits under the score board and the
// floor just above the banner (about 170 pixels of the canvas's bottom).
struct PlayFieldLayout {
  static constexpr float kCameraHalfHeight = 3.9f;
  static constexpr float kCameraY = 0.38f;
  static constexpr float kInnerHalfWidth = MainManager::kDropWindow;
  static constexpr float kFloorTop = -2.58f;
  static constexpr float kWallTop = 2.0f;
  static constexpr float kWallThickness = 0.16f;
  static constexpr float kDeadLineBottom = 1.78f;
  static constexpr float kDeadLineTop = 1.98f;
  static constexpr float kRedLineBottom = 1.0f;
  static constexpr float kRedLineTop = 1.78f;
  // Merges push the pieces near this point away: under the middle of the floor, so that a merge
  // jostles the bottom of the pile upwards a little and leaves the rest alone.
  static constexpr Vec3 kMainManagerPosition{0, kFloorTop - 0.8f, 0};

  // The box was first made 4.5 units wide; gravity and the fruits' weights keep the feel they
  // had in it, scaled down by this much.
  static constexpr float kScale = 2 * kInnerHalfWidth / 4.5f;
  static constexpr float kGravity = -9.81f * kScale;

  // The fruits are as large as their pictures (FruitArt::Radius): from the cherry, 7 % of the
  // glass's inner width across, each kind 1.23 times the one before, to the watermelon at 55 %
  // of the width, so that two of them can meet side by side and a long game has room for one.
  static float FruitRadius(int kind) { return FruitArt::Radius(kind); }
  // Heavy enough that the merge push of at most 450 is a nudge; bigger fruits are heavier, but
  // not by their area, or the small ones would fly.
  static float FruitTemplateMass(int kind) {
    const float r = FruitRadius(kind) / kScale;
    return 25.0f / kScale * (1.0f + 3.14159f * r * r);
  }
};

}  // namespace zabo
