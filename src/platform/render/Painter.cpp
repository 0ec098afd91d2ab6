/*
 * Layers colours in premultiplied floats and converts them to a straight-alpha Bitmap at the end.
 * Fill turns a shape's signed distance into coverage, Blend lays the colour over the pixel, and
 * Finish reads the buffer without changing it.
 */
#include "platform/render/Painter.h"

namespace zabo {

float shape::Polygon(float x, float y, const std::vector<Vec2>& points) {
  if (points.size() < 3) return 1e9f;
  float best = 1e30f;
  bool inside = false;
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vec2 a = points[j], b = points[i];
    const float ex = b.x - a.x, ey = b.y - a.y, wx = x - a.x, wy = y - a.y;
    const float h =
        std::clamp((wx * ex + wy * ey) / std::max(ex * ex + ey * ey, 1e-12f), 0.0f, 1.0f);
    const float dx = wx - ex * h, dy = wy - ey * h;
    best = std::min(best, dx * dx + dy * dy);
    // An edge counts only when its ends lie on different sides of y, so ey is not zero in the
    // division. Each crossing to the right of the point flips the state; an odd number means
    // inside.
    if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * ex / ey) inside = !inside;
  }
  const float d = std::sqrt(best);
  return inside ? -d : d;
}

Painter::Painter(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * height_) {}

void Painter::Blend(int x, int y, Color c, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (a <= 0) return;
  Premultiplied& d = pixels_[static_cast<std::size_t>(y) * width_ + x];
  const float keep = 1 - a;
  d.r = c.r * a + d.r * keep;
  d.g = c.g * a + d.g * keep;
  d.b = c.b * a + d.b * keep;
  d.a = a + d.a * keep;
}

Bitmap Painter::Finish() const {
  Bitmap out(width_, height_);
  auto channel = [](float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
  };
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const Premultiplied& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
      // Nearly clear pixels stay at zero, which keeps the divisions below away from a zero alpha.
      if (p.a <= 1.0f / 512) continue;
      out.At(x, y) = {channel(p.r / p.a), channel(p.g / p.a), channel(p.b / p.a), channel(p.a)};
    }
  out.BleedEdges();
  return out;
}

}  // namespace zabo
