#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Painter.h"

namespace zabo {

// Shapes and layers that the generated art shares: leaves, stems, the soft shading of a round
// body and its shine. All sizes in pixels of the picture being painted.
class ArtKit {
 public:
  static constexpr float Pi = std::numbers::pi_v<float>;

  // An ellipse turned by `degrees` (clockwise on screen).
  static float RotatedEllipse(float x, float y, Vec2 c, float rx, float ry, float degrees) {
    const float a = degrees * Pi / 180, cs = std::cos(a), sn = std::sin(a);
    const float dx = x - c.x, dy = y - c.y;
    return shape::Ellipse(dx * cs + dy * sn, -dx * sn + dy * cs, 0, 0, rx, ry);
  }
  // A pointed leaf (two circle arcs) from `from` to `to`, `halfWidth` at its widest.
  static float Leaf(float x, float y, Vec2 from, Vec2 to, float halfWidth);
  // A curved stem: a quadratic curve from a through control c to b, `r` thick on each side.
  static float Stem(float x, float y, Vec2 a, Vec2 c, Vec2 b, float r);
  // A box around a circle, for the painter's pixel bounds.
  struct Box {
    int x0, y0, x1, y1;
  };
  static Box Around(Vec2 c, float r) {
    return {static_cast<int>(c.x - r - 2), static_cast<int>(c.y - r - 2),
            static_cast<int>(c.x + r + 3), static_cast<int>(c.y + r + 3)};
  }

  static Box Within(Box a, Box limit) {
    return {std::max(a.x0, limit.x0), std::max(a.y0, limit.y0), std::min(a.x1, limit.x1),
            std::min(a.y1, limit.y1)};
  }

  // A soft shadow all around a shape (it does not move when the picture turns).
  template <class Sdf>
  static void Halo(Painter& p, Sdf&& sdf, Box box, float blur, float alpha) {
    p.FillColor([&](float x, float y) { return sdf(x, y) + blur * 0.15f; },
                Color{0.45f, 0.25f, 0.12f, alpha}, box.x0, box.y0, box.x1, box.y1, blur);
  }
  // Fills a round body with light from the top left: `light` near the highlight, `base` over
  // most of it, `dark` towards the far edge.
  template <class Sdf>
  static void Body(Painter& p, Sdf&& sdf, Vec2 c, float r, Color light, Color base, Color dark,
                   Box box) {
    const Vec2 hl{c.x - 0.38f * r, c.y - 0.42f * r};
    p.Fill(
        sdf,
        [&](float x, float y) {
          const float t = std::hypot(x - hl.x, y - hl.y) / (1.75f * r);
          return Mix(Mix(light, base, SmoothStep(0.0f, 0.5f, t)), dark, SmoothStep(0.55f, 1.0f, t));
        },
        box.x0, box.y0, box.x1, box.y1);
    // Light bounced back into the lower right rim keeps the edge soft instead of dark.
    p.Fill(
        [&](float x, float y) {
          const float d = sdf(x, y);
          return shape::Subtract(d, d + 0.09f * r);
        },
        [&](float x, float y) {
          const float along = ((x - c.x) + (y - c.y)) / (1.41f * r);
          return Color{1, 1, 1, 0.16f * SmoothStep(0.2f, 0.9f, along)};
        },
        box.x0, box.y0, box.x1, box.y1, 0.03f * r);
  }
  // The glossy highlight at the top left, kept inside the body.
  template <class Sdf>
  static void Shine(Painter& p, Sdf&& sdf, Vec2 c, float r, Box box, float strength = 1) {
    const Vec2 e{c.x - 0.4f * r, c.y - 0.45f * r};
    const Box around = Within(Around(e, 0.32f * r), box);
    p.FillColor(
        [&](float x, float y) {
          return shape::Intersect(sdf(x, y) + 0.06f * r,
                                  RotatedEllipse(x, y, e, 0.25f * r, 0.13f * r, -40));
        },
        Color{1, 1, 1, 0.55f * strength}, around.x0, around.y0, around.x1, around.y1, 0.035f * r);
    const Vec2 dot{c.x - 0.12f * r, c.y - 0.66f * r};
    const Box near = Within(Around(dot, 0.09f * r), box);
    p.FillColor(
        [&](float x, float y) {
          return shape::Intersect(sdf(x, y) + 0.05f * r,
                                  shape::Circle(x, y, dot.x, dot.y, 0.06f * r));
        },
        Color{1, 1, 1, 0.6f * strength}, near.x0, near.y0, near.x1, near.y1, 0.015f * r);
  }
};

}  // namespace zabo
