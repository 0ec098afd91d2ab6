/*
 * Measures signed distances to leaves and curved stems, negative inside.
 */
#include "platform/art/ArtKit.h"

#include <algorithm>

namespace zabo {

float ArtKit::Leaf(float x, float y, Vec2 from, Vec2 to, float halfWidth) {
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float length = std::max(std::hypot(dx, dy), 1e-3f);
  const float ux = dx / length, uy = dy / length;
  const float px = x - from.x, py = y - from.y;
  const float u = px * ux + py * uy, v = -px * uy + py * ux;
  const float h = std::max(halfWidth, 1e-3f);
  // The radius of an arc through both ends that bulges by h: length 8 and h 2 give (16 + 4) / 4 =
  // 5, so the centres lie 3 either side of the axis.
  const float radius = (length * length / 4 + h * h) / (2 * h);
  const float a = shape::Circle(u, v, length / 2, radius - h, radius);
  const float b = shape::Circle(u, v, length / 2, -(radius - h), radius);
  return shape::Intersect(a, b);
}

float ArtKit::Stem(float x, float y, Vec2 a, Vec2 c, Vec2 b, float r) {
  float best = 1e9f;
  Vec2 previous = a;
  constexpr int kSteps = 10;
  for (int i = 1; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps, s = 1 - t;
    const Vec2 q{s * s * a.x + 2 * s * t * c.x + t * t * b.x,
                 s * s * a.y + 2 * s * t * c.y + t * t * b.y};
    // The smallest distance to ten straight pieces joins them into one stem.
    best = std::min(best, shape::Capsule(x, y, previous, q, r));
    previous = q;
  }
  return best;
}

}  // namespace zabo
