#include "platform/render/PictureTurn.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zabo {
namespace {

struct Box {
  int x, y, w, h;
};

// The box the turned picture covers, relative to the upright one's corner, and the cosine and
// (reversed, since the turn is clockwise) sine of the turn, as SDL's rotozoomer figures them.
Box TurnedBox(int width, int height, double degrees, float centreX, float centreY, double* cosine,
              double* sine) {
  const double radians = degrees * (std::numbers::pi / 180.0);
  const double s = std::sin(radians), c = std::cos(radians);
  double xs[4], ys[4];
  const double cornersX[4] = {0.5, width - 0.5, 0.5, width - 0.5};
  const double cornersY[4] = {0.5, 0.5, height - 0.5, height - 0.5};
  for (int i = 0; i < 4; ++i) {
    const double sx = cornersX[i] - centreX, sy = cornersY[i] - centreY;
    xs[i] = c * sx - s * sy + centreX;
    ys[i] = s * sx + c * sy + centreY;
  }
  const int minX =
      static_cast<int>(std::floor(std::min(std::min(xs[0], xs[1]), std::min(xs[2], xs[3]))));
  const int maxX =
      static_cast<int>(std::ceil(std::max(std::max(xs[0], xs[1]), std::max(xs[2], xs[3]))));
  const int minY =
      static_cast<int>(std::floor(std::min(std::min(ys[0], ys[1]), std::min(ys[2], ys[3]))));
  const int maxY =
      static_cast<int>(std::ceil(std::max(std::max(ys[0], ys[1]), std::max(ys[2], ys[3]))));
  Box box{minX, minY, maxX - minX, maxY - minY};
  *sine = -s;
  *cosine = c;
  const int quarter = static_cast<int>(degrees / 90);
  if (quarter == degrees / 90) {
    // Quarter turns: the trigonometry above can be a pixel off.
    const int q = ((quarter % 4) + 4) % 4;
    if (q & 1) {
      box.w = height;
      box.h = width;
      *cosine = 0;
      *sine = q == 1 ? -1 : 1;
    } else {
      box.w = width;
      box.h = height;
      *cosine = q == 0 ? 1 : -1;
      *sine = 0;
    }
  }
  return box;
}

std::uint8_t* PixelAt(const PixelRows& rows, int x, int y) {
  return rows.pixels + static_cast<std::ptrdiff_t>(y) * rows.pitch +
         static_cast<std::ptrdiff_t>(x) * 4;
}

}  // namespace

void TurnPicture(const PixelRows& from, double degrees, bool flipX, bool flipY,
                 const PixelRows& into, int atX, int atY) {
  const int w = from.width, h = from.height;
  if (w <= 0 || h <= 0) return;
  const float centreX = static_cast<float>(w) / 2.0f, centreY = static_cast<float>(h) / 2.0f;
  double cosine = 1, sine = 0;
  const Box box = TurnedBox(w, h, degrees, centreX, centreY, &cosine, &sine);
  // Where a pixel of the box lands in `into`, if it lands inside.
  auto target = [&](int x, int y) -> std::uint8_t* {
    const int tx = atX + box.x + x, ty = atY + box.y + y;
    if (tx < 0 || ty < 0 || tx >= into.width || ty >= into.height) return nullptr;
    return PixelAt(into, tx, ty);
  };

  const int quarter = static_cast<int>(degrees / 90);
  if (quarter == degrees / 90) {
    const int q = ((quarter % 4) + 4) % 4;
    for (int y = 0; y < box.h; ++y)
      for (int x = 0; x < box.w; ++x) {
        std::uint8_t* out = target(x, y);
        if (!out) continue;
        int col = x, row = y;
        if (q == 1) col = y, row = h - 1 - x;
        if (q == 2) col = w - 1 - x, row = h - 1 - y;
        if (q == 3) col = w - 1 - y, row = x;
        if (flipX) col = w - 1 - col;
        if (flipY) row = h - 1 - row;
        std::copy_n(PixelAt(from, col, row), 4, out);
      }
    return;
  }

  const int isin = static_cast<int>(sine * 65536.0), icos = static_cast<int>(cosine * 65536.0);
  const int cx = static_cast<int>(centreX * 65536.0), cy = static_cast<int>(centreY * 65536.0);
  constexpr int kHalf = 1 << 15;
  for (int y = 0; y < box.h; ++y) {
    const double sx = box.x + 0.5 - centreX;
    const double sy = box.y + y + 0.5 - centreY;
    int sdx = static_cast<int>((icos * sx - isin * sy) + cx - kHalf);
    int sdy = static_cast<int>((isin * sx + icos * sy) + cy - kHalf);
    for (int x = 0; x < box.w; ++x, sdx += icos, sdy += isin) {
      int dx = sdx >> 16, dy = sdy >> 16;
      if (flipX) dx = w - 1 - dx;
      if (flipY) dy = h - 1 - dy;
      // As in SDL, the last row and column are never a sample's top-left corner.
      if (dx <= -1 || dy <= -1 || dx >= w - 1 || dy >= h - 1) continue;
      std::uint8_t* out = target(x, y);
      if (!out) continue;
      const std::uint8_t* c00 = PixelAt(from, dx, dy);
      const std::uint8_t* c01 = c00 + 4;
      const std::uint8_t* c10 = c00 + from.pitch;
      const std::uint8_t* c11 = c10 + 4;
      if (flipX) std::swap(c00, c01), std::swap(c10, c11);
      if (flipY) std::swap(c00, c10), std::swap(c01, c11);
      const int ex = sdx & 0xffff, ey = sdy & 0xffff;
      for (int k = 0; k < 4; ++k) {
        const int t1 = ((((c01[k] - c00[k]) * ex) >> 16) + c00[k]) & 0xff;
        const int t2 = ((((c11[k] - c10[k]) * ex) >> 16) + c10[k]) & 0xff;
        out[k] = static_cast<std::uint8_t>((((t2 - t1) * ey) >> 16) + t1);
      }
    }
  }
}

PixelBox VisibleWhenTurned(const PixelRows& from, int alphaByte, double degrees, bool flipX,
                           bool flipY, int intoWidth, int intoHeight, int atX, int atY) {
  const int w = from.width, h = from.height;
  if (w <= 0 || h <= 0) return {};
  const float centreX = static_cast<float>(w) / 2.0f, centreY = static_cast<float>(h) / 2.0f;
  double cosine = 1, sine = 0;
  const Box box = TurnedBox(w, h, degrees, centreX, centreY, &cosine, &sine);
  // TurnPicture samples the picture at R u + centre - 1/2 for the box pixel at u from the centre;
  // a pixel of the picture is seen by the box pixels whose samples fall within a pixel of it. The
  // turn is linear, so the extremes of a row's visible run are at its two ends.
  double minX = HUGE_VAL, maxX = -HUGE_VAL, minY = HUGE_VAL, maxY = -HUGE_VAL;
  auto reach = [&](int col, int row) {
    const double sx = (flipX ? w - 1 - col : col) - centreX + 0.5;
    const double sy = (flipY ? h - 1 - row : row) - centreY + 0.5;
    const double x = cosine * sx + sine * sy + centreX - 0.5 - box.x;
    const double y = -sine * sx + cosine * sy + centreY - 0.5 - box.y;
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  };
  for (int row = 0; row < h; ++row) {
    auto clear = [&](int col) { return PixelAt(from, col, row)[alphaByte] == 0; };
    int first = 0, last = w - 1;
    while (first < w && clear(first)) ++first;
    if (first == w) continue;
    while (clear(last)) --last;
    reach(first, row);
    reach(last, row);
  }
  if (minX > maxX) return {};
  // A sample reaches a pixel on either side of the one it starts at and a flip mirrors about a
  // pixel's edge rather than its centre: up to two pixels along each axis, which the turn makes
  // up to 2.83 in the box.
  constexpr int kSlack = 3;
  const int x0 = std::max(0, atX + box.x + static_cast<int>(std::floor(minX)) - kSlack);
  const int y0 = std::max(0, atY + box.y + static_cast<int>(std::floor(minY)) - kSlack);
  const int x1 = std::min(intoWidth, atX + box.x + static_cast<int>(std::ceil(maxX)) + kSlack + 1);
  const int y1 = std::min(intoHeight, atY + box.y + static_cast<int>(std::ceil(maxY)) + kSlack + 1);
  if (x0 >= x1 || y0 >= y1) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

bool StretchPicture(const PixelRows& from, int x, int y, int width, int height,
                    const PixelRows& into) {
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > from.width ||
      y + height > from.height || into.width <= 0 || into.height <= 0)
    return false;
  if (width == into.width && height == into.height) {
    for (int row = 0; row < height; ++row)
      std::copy_n(PixelAt(from, x, y + row), static_cast<std::size_t>(width) * 4,
                  PixelAt(into, 0, row));
    return true;
  }
  // Surfaces over the pixels as they are: nothing is copied or allocated for them.
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(from.pixels, from.width, from.height, 32,
                                                           from.pitch, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormatFrom(into.pixels, into.width, into.height, 32,
                                                           into.pitch, SDL_PIXELFORMAT_ARGB8888);
  const SDL_Rect part{x, y, width, height}, whole{0, 0, into.width, into.height};
  const bool done = source && target && SDL_SoftStretchLinear(source, &part, target, &whole) == 0;
  SDL_FreeSurface(source);
  SDL_FreeSurface(target);
  return done;
}

}  // namespace zabo
