#pragma once

#include <algorithm>

#include "platform/Math.h"

namespace zabo {

// An axis-aligned rectangle in canvas pixels (origin top left, y down) or picture pixels.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  float Left() const { return x; }
  float Top() const { return y; }
  float Right() const { return x + w; }
  float Bottom() const { return y + h; }
  Vec2 Center() const { return {x + w / 2, y + h / 2}; }
  Vec2 Size() const { return {w, h}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  Rect Intersection(const Rect& o) const {
    const float l = std::max(x, o.x), t = std::max(y, o.y);
    const float r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
    return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The portrait canvas that every screen is designed on: the least canvas there is. On a screen of
// another shape it grows in one direction (CanvasShape), and the world keeps its pixels per unit.
struct CanvasSize {
  static constexpr float Width = 1080;
  static constexpr float Height = 1920;
};

}  // namespace zabo
