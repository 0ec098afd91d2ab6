#include "platform/render/CanvasShape.h"

#include <algorithm>
#include <cmath>

namespace zabo {

Vec2 CanvasShape::For(Vec2 screen) {
  const Vec2 portrait{CanvasSize::Width, CanvasSize::Height};
  if (!(screen.x > 0 && screen.y > 0) || !std::isfinite(screen.x) || !std::isfinite(screen.y))
    return portrait;
  // Bounded, so that a window a pixel high is not a canvas of millions of pixels.
  constexpr float kLongest = 4 * CanvasSize::Height;
  if (screen.y * portrait.x >= screen.x * portrait.y)
    return {portrait.x, std::min(kLongest, std::round(portrait.x * screen.y / screen.x))};
  return {std::min(kLongest, std::round(portrait.y * screen.x / screen.y)), portrait.y};
}

Rect CanvasShape::SafeRect() {
  return {safe_.left, safe_.top, std::max(0.0f, size_.x - safe_.left - safe_.right),
          std::max(0.0f, size_.y - safe_.top - safe_.bottom)};
}

void CanvasShape::UseScreen(Vec2 screen, Insets safeOnScreen) {
  if (held_) return;
  size_ = For(screen);
  const bool shaped =
      screen.x > 0 && screen.y > 0 && std::isfinite(screen.x) && std::isfinite(screen.y);
  const float perUnit = shaped ? std::min(size_.x / screen.x, size_.y / screen.y) : 1;
  // A quarter of a side at most each: a wrong value from the page cannot hide the game.
  const auto inset = [&](float v, float side) {
    return std::isfinite(v) ? std::clamp(v * perUnit, 0.0f, side / 4) : 0;
  };
  safe_ = {inset(safeOnScreen.left, size_.x), inset(safeOnScreen.top, size_.y),
           inset(safeOnScreen.right, size_.x), inset(safeOnScreen.bottom, size_.y)};
  // The screens are laid out for the portrait canvas inside the safe area: where the insets
  // leave less than that (a phone turned, its home bar under a canvas only 1920 tall), the
  // whole canvas grows at its shape until they leave it. The insets are at most a quarter of
  // each side, so it grows at most twice.
  const float safeWidth = size_.x - safe_.left - safe_.right;
  const float safeHeight = size_.y - safe_.top - safe_.bottom;
  const float grow =
      std::max({1.0f, CanvasSize::Width / safeWidth, CanvasSize::Height / safeHeight});
  if (grow > 1.001f) {
    size_ = {std::ceil(size_.x * grow), std::ceil(size_.y * grow)};
    safe_ = {safe_.left * grow, safe_.top * grow, safe_.right * grow, safe_.bottom * grow};
  }
}

}  // namespace zabo
