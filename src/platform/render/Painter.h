#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Bitmap.h"

namespace zabo {

// Shapes for the Painter, as signed distance functions in pixels: negative inside, positive
// outside, about one unit per pixel near the edge. Composing them (union, intersection) gives the
// soft rounded shapes of the art without any outline stroke.
namespace shape {

inline float Circle(float x, float y, float cx, float cy, float r) {
  return std::hypot(x - cx, y - cy) - r;
}
// Close to the true distance near the edge, which is all the anti-aliasing needs.
inline float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
  const float nx = (x - cx) / rx, ny = (y - cy) / ry;
  const float k = std::sqrt(nx * nx + ny * ny);
  if (k < 1e-6f) return -std::min(rx, ry);
  const float gx = nx / rx, gy = ny / ry;  // gradient of the implicit form, for scale
  return (k - 1) * k / std::max(std::hypot(gx, gy), 1e-6f);
}
inline float RoundedBox(float x, float y, float cx, float cy, float halfW, float halfH,
                        float radius) {
  const float qx = std::abs(x - cx) - (halfW - radius), qy = std::abs(y - cy) - (halfH - radius);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}
// A line from a to b with round ends, `r` thick on each side.
inline float Capsule(float x, float y, Vec2 a, Vec2 b, float r) {
  const float px = x - a.x, py = y - a.y, bx = b.x - a.x, by = b.y - a.y;
  const float h = std::clamp((px * bx + py * by) / std::max(bx * bx + by * by, 1e-6f), 0.0f, 1.0f);
  return std::hypot(px - bx * h, py - by * h) - r;
}
// Distance to a closed polygon (any winding), exact.
float Polygon(float x, float y, const std::vector<Vec2>& points);
inline float Union(float a, float b) {
  return std::min(a, b);
}
inline float Intersect(float a, float b) {
  return std::max(a, b);
}
inline float Subtract(float a, float b) {
  return std::max(a, -b);
}
// Blends two shapes with a rounded seam `k` pixels wide.
inline float SmoothUnion(float a, float b, float k) {
  const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
  return b + (a - b) * h - k * h * (1 - h);
}

}  // namespace shape

inline Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}
inline Color WithAlpha(Color c, float a) {
  return {c.r, c.g, c.b, a};
}
inline float SmoothStep(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Paints anti-aliased shapes into a picture, blending each over what is already there. Work is
// kept in premultiplied floats so that many soft layers stay clean; Finish() gives the Bitmap.
class Painter {
 public:
  Painter(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Fills `sdf(x, y)` with `paint(x, y)` (a Color) inside the pixel box [x0, x1) x [y0, y1).
  // `blur` > 0 makes a soft edge that many pixels wide (shadows, glows).
  template <class Sdf, class Paint>
  void Fill(Sdf&& sdf, Paint&& paint, int x0, int y0, int x1, int y1, float blur = 0) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_);
    y1 = std::min(y1, height_);
    for (int py = y0; py < y1; ++py)
      for (int px = x0; px < x1; ++px) {
        const float x = px + 0.5f, y = py + 0.5f;
        const float d = sdf(x, y);
        const float coverage =
            blur > 0 ? 1 - SmoothStep(-blur, blur, d) : std::clamp(0.5f - d, 0.0f, 1.0f);
        if (coverage <= 0) continue;
        Blend(px, py, paint(x, y), coverage);
      }
  }
  template <class Sdf, class Paint>
  void Fill(Sdf&& sdf, Paint&& paint, float blur = 0) {
    Fill(sdf, paint, 0, 0, width_, height_, blur);
  }
  // The same with one colour, over the whole picture or a pixel box.
  template <class Sdf>
  void FillColor(Sdf&& sdf, Color color, float blur = 0) {
    FillColor(sdf, color, 0, 0, width_, height_, blur);
  }
  template <class Sdf>
  void FillColor(Sdf&& sdf, Color color, int x0, int y0, int x1, int y1, float blur = 0) {
    Fill(
        sdf, [color](float, float) { return color; }, x0, y0, x1, y1, blur);
  }

  void Blend(int x, int y, Color color, float coverage);
  Bitmap Finish() const;

 private:
  struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
  };
  int width_;
  int height_;
  std::vector<Premultiplied> pixels_;
};

}  // namespace zabo
