#pragma once

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "content/FruitLook.h"
#include "platform/Math.h"
#include "platform/art/ArtKit.h"
#include "platform/render/Painter.h"

namespace zabo {

// Paints one fruit into a painter, with its body centred at c and a body radius of r pixels:
// the halo, what sits behind the body, the shaded body, the details on its skin, the shine and
// what sits on top. FruitArt frames, keeps and bakes the pictures painted here.
class FruitPainter {
 public:
  FruitPainter(Painter& p, int kind, Vec2 c, float r);

  float ExactSdf(float x, float y) const {
    const float dx = x - c_.x, dy = y - c_.y;
    return std::hypot(dx, dy) - r_ * FruitLook::ShapeAt(kind_, std::atan2(-dy, dx));
  }
  // The body's distance at the nearest pixel centre (the painter only asks at pixel centres).
  float BodySdf(float x, float y) const {
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    if (ix < box_.x0 || iy < box_.y0 || ix >= box_.x1 || iy >= box_.y1) return ExactSdf(x, y);
    return field_[static_cast<std::size_t>(iy - box_.y0) * width_ + (ix - box_.x0)];
  }

  void Paint();

 private:
  Vec2 At(float u, float v) const { return {c_.x + u * r_, c_.y + v * r_}; }  // in body radii
  void FillShape(auto&& sdf, Color color, float blur = 0) {
    p_.FillColor(sdf, color, box_.x0, box_.y0, box_.x1, box_.y1, blur);
  }
  // For small details: only the pixels around `at` are visited.
  void FillNear(Vec2 at, float reach, auto&& sdf, Color color, float blur = 0) {
    const ArtKit::Box b = ArtKit::Around(at, reach + blur);
    p_.FillColor(sdf, color, b.x0, b.y0, b.x1, b.y1, blur);
  }
  // The pixels around the points of a detail, within the fruit's box.
  ArtKit::Box Span(std::initializer_list<Vec2> points, float reach) const;
  void PaintLeaf(Vec2 from, Vec2 to, float halfWidth, Color color);
  void PaintStem(Vec2 a, Vec2 ctl, Vec2 b, float halfWidth, Color color);

  // Behind the body: stems that come out of it.
  void BackDetails();
  // On the skin, under the shine: seeds, bumps, pores, creases, nets and stripes.
  void SurfaceDetails();
  // Over everything: leaves and calyxes that sit on top of the fruit.
  void FrontDetails();

  Painter& p_;
  int kind_;
  const FruitLook& look_;
  Vec2 c_;
  float r_;
  ArtKit::Box box_{};
  int width_ = 0;
  std::vector<float> field_;
};

}  // namespace zabo
