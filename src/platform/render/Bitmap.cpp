/*
 * Holds a picture in memory as rows of Rgba8 pixels and loads, saves, composites, shrinks and
 * averages it. Every way of shrinking goes through PixelRows, a borrowed view that lets a bitmap
 * and a decoded SDL surface share the same code, so a file can be shrunk without first being
 * copied at full size. Shrink picks a plain copy, the whole-number Halve or the general weighted
 * sums, depending on the sizes. Colours are weighted by alpha while shrinking, yet clear pixels
 * keep a colour, which BleedEdges can also supply from their neighbours.
 */
#include "platform/render/Bitmap.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zabo {

// Negative sizes become zero. The pixel count reads width_ and height_, so these must be declared
// before pixels_.
Bitmap::Bitmap(int width, int height, Rgba8 fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

void Bitmap::DrawOver(const Bitmap& source, int x, int y) {
  // The target rectangle is clipped to this bitmap. A source 10 wide drawn at x = -3 covers
  // columns 0 to 6 here and is read from its columns 3 to 9.
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width_, x + source.width_), y1 = std::min(height_, y + source.height_);
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px) {
      const Rgba8 s = source.At(px - x, py - y);
      // Skipping clear pixels also keeps oa above zero, which mix divides by.
      if (s.a == 0) continue;
      Rgba8& d = At(px, py);
      const float sa = s.a / 255.0f, da = d.a / 255.0f;
      // Alpha is stored unmultiplied, so the blended colour is divided by the resulting alpha. Red
      // 200 at alpha 128 over opaque red 100 gives 200 * 0.502 + 100 * 0.498, stored as 150, with
      // alpha 255.
      const float oa = sa + da * (1 - sa);
      auto mix = [&](std::uint8_t sc, std::uint8_t dc) {
        return static_cast<std::uint8_t>((sc * sa + dc * da * (1 - sa)) / oa + 0.5f);
      };
      d = {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), static_cast<std::uint8_t>(oa * 255 + 0.5f)};
    }
}

namespace {

// For each output pixel along an axis of `from` pixels shrunk to `to`: the first source pixel and
// the weights of the source pixels it covers.
struct Span {
  int first;
  std::vector<float> weights;
};

// The weights of one span add up to 1. Shrinking 5 pixels to 2 makes the step 2.5: the first
// output takes pixels 0 to 2 with weights 0.4, 0.4 and 0.2, the second takes pixels 2 to 4 with
// 0.2, 0.4 and 0.4.
std::vector<Span> Spans(int from, int to) {
  std::vector<Span> spans(static_cast<std::size_t>(to));
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double a = i * step, b = (i + 1) * step;
    Span& span = spans[static_cast<std::size_t>(i)];
    span.first = static_cast<int>(a);
    // A source pixel that starts exactly at b is left out, and the min keeps a b rounded slightly
    // too high from reaching past the last pixel.
    const int last = std::min(from - 1, static_cast<int>(std::ceil(b)) - 1);
    for (int s = span.first; s <= last; ++s)
      span.weights.push_back(
          static_cast<float>((std::min<double>(b, s + 1) - std::max<double>(a, s)) / step));
  }
  return spans;
}

// Pixels laid out as Rgba8's, rows `stride` pixels apart: a bitmap's, or a decoded file's.
struct PixelRows {
  // Borrowed: the bitmap or surface must outlive the view.
  const Rgba8* data;
  int width, height;
  std::ptrdiff_t stride;
  Rgba8 At(int x, int y) const { return data[static_cast<std::ptrdiff_t>(y) * stride + x]; }
};

Bitmap Copy(const PixelRows& from) {
  Bitmap copy(from.width, from.height);
  // Copied row by row because the source's stride may be larger than its width, while a bitmap's
  // rows are packed.
  for (int y = 0; y < from.height; ++y)
    std::copy_n(from.data + static_cast<std::ptrdiff_t>(y) * from.stride, from.width,
                copy.Data() + static_cast<std::ptrdiff_t>(y) * from.width);
  return copy;
}

// Shrunk to exactly half, as a 1080-pixel-wide canvas is for a 540-pixel window: the same sums
// as Shrink's, in whole numbers, many times faster.
Bitmap Halve(const PixelRows& from) {
  // An odd last column or row is dropped: a width of 5 gives 2, read from columns 0 to 3. Shrink
  // comes here only for exact halves, but Halved accepts any size.
  const int width = from.width / 2, height = from.height / 2;
  Bitmap half(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgba8 q[4] = {from.At(2 * x, 2 * y), from.At(2 * x + 1, 2 * y),
                          from.At(2 * x, 2 * y + 1), from.At(2 * x + 1, 2 * y + 1)};
      int alpha = 0, r = 0, g = 0, b = 0, pr = 0, pg = 0, pb = 0;
      for (const Rgba8& p : q) {
        alpha += p.a;
        pr += p.r * p.a;
        pg += p.g * p.a;
        pb += p.b * p.a;
        r += p.r;
        g += p.g;
        b += p.b;
      }
      // Divides by alpha, rounding to nearest without floats. One opaque pixel of red 200 among
      // three clear ones gives (2 * 51000 + 255) / 510 = 200, so the clear ones do not darken it;
      // the stored alpha is (255 + 2) / 4 = 64.
      auto rounded = [alpha](int sum) {
        return static_cast<std::uint8_t>(std::min(255, (2 * sum + alpha) / (2 * alpha)));
      };
      // A sum above 2 over four pixels is an average above 0.5, the same limit as Shrink's. It
      // also keeps rounded from dividing by zero; below it the plain average colour is kept at
      // alpha 0.
      half.At(x, y) = alpha > 2 ? Rgba8{rounded(pr), rounded(pg), rounded(pb),
                                        static_cast<std::uint8_t>((alpha + 2) / 4)}
                                : Rgba8{static_cast<std::uint8_t>((r + 2) / 4),
                                        static_cast<std::uint8_t>((g + 2) / 4),
                                        static_cast<std::uint8_t>((b + 2) / 4), 0};
    }
  return half;
}

Bitmap Shrink(const PixelRows& from, int width, int height) {
  // Sizes are only ever reduced, and to no less than 1: asking for 200 from a width of 100 gives
  // 100.
  width = std::clamp(width, 1, std::max(from.width, 1));
  height = std::clamp(height, 1, std::max(from.height, 1));
  // An empty source still yields at least one pixel each way, and must leave here because the
  // steps below read source pixels.
  if (from.width == 0 || from.height == 0) return Bitmap(width, height);
  if (width == from.width && height == from.height) return Copy(from);
  if (width * 2 == from.width && height * 2 == from.height) return Halve(from);
  const std::vector<Span> columns = Spans(from.width, width), rows = Spans(from.height, height);
  // Row by row: each source row shrunk across, then added into the output rows it covers (two at
  // most), so that only two rows of sums are ever held. The sums: colour weighted by alpha
  // (premultiplied), alpha, and the plain colour, which a clear pixel keeps so that filtering
  // later pulls in no dark fringe.
  constexpr int kSums = 7;
  std::vector<float> across(static_cast<std::size_t>(width) * kSums);
  std::vector<float> down(static_cast<std::size_t>(width) * kSums);
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
  Bitmap shrunk(width, height);
  for (int y = 0; y < height; ++y) {
    const Span& rowSpan = rows[static_cast<std::size_t>(y)];
    std::fill(down.begin(), down.end(), 0.0f);
    for (std::size_t k = 0; k < rowSpan.weights.size(); ++k) {
      const int sy = rowSpan.first + static_cast<int>(k);
      std::fill(across.begin(), across.end(), 0.0f);
      for (int x = 0; x < width; ++x) {
        const Span& span = columns[static_cast<std::size_t>(x)];
        float* out = &across[static_cast<std::size_t>(x) * kSums];
        for (std::size_t j = 0; j < span.weights.size(); ++j) {
          const Rgba8 p = from.At(span.first + static_cast<int>(j), sy);
          // Alpha goes into the first four sums only; the last three weight each pixel by its
          // coverage alone.
          const float w = span.weights[j], wa = w * p.a;
          out[0] += p.r * wa;
          out[1] += p.g * wa;
          out[2] += p.b * wa;
          out[3] += wa;
          out[4] += p.r * w;
          out[5] += p.g * w;
          out[6] += p.b * w;
        }
      }
      const float w = rowSpan.weights[k];
      // Column weight times row weight is the share of the output pixel's area that a source pixel
      // covers. These shares add up to 1, so the sums end as averages on the 0 to 255 scale.
      for (std::size_t i = 0; i < down.size(); ++i) down[i] += across[i] * w;
    }
    for (int x = 0; x < width; ++x) {
      const float* c = &down[static_cast<std::size_t>(x) * kSums];
      // Dividing by the averaged alpha undoes the premultiplication. At an alpha of 0.5 or less
      // the pixel becomes clear and takes the plain average instead, which avoids dividing by
      // almost nothing.
      shrunk.At(x, y) =
          c[3] > 0.5f ? Rgba8{byte(c[0] / c[3]), byte(c[1] / c[3]), byte(c[2] / c[3]), byte(c[3])}
                      : Rgba8{byte(c[4]), byte(c[5]), byte(c[6]), 0};
    }
  }
  return shrunk;
}

// A decoded file in Rgba8's byte order (the loaded surface itself when it already is; SDL_image
// gives pictures with alpha so), or null. Takes `loaded`.
SDL_Surface* InRgba8Order(SDL_Surface* loaded) {
  if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // Freed even when the conversion failed, so a null result leaves the caller nothing to release.
  SDL_FreeSurface(loaded);
  return rgba;
}

PixelRows RowsOf(const SDL_Surface& surface) {
  // SDL's pitch counts bytes and may include padding; the stride counts four-byte pixels.
  return {static_cast<const Rgba8*>(surface.pixels), surface.w, surface.h, surface.pitch / 4};
}

}  // namespace

Bitmap Bitmap::Halved() const {
  return Halve({pixels_.data(), width_, height_, width_});
}

Bitmap Bitmap::Shrunk(int width, int height) const {
  // An empty bitmap does not take this shortcut, even at its own size: Shrink returns it as at
  // least 1 x 1.
  if (!Empty() && width == width_ && height == height_) return *this;
  return Shrink({pixels_.data(), width_, height_, width_}, width, height);
}

// Spreads colour from visible pixels into clear ones, one ring of neighbours further per pass,
// diagonals included. Alpha stays 0, so the picture looks the same until filtering mixes in the
// hidden colours.
void Bitmap::BleedEdges(int passes) {
  std::vector<std::uint8_t> known(pixels_.size());
  for (std::size_t i = 0; i < pixels_.size(); ++i) known[i] = pixels_[i].a > 0;
  for (int pass = 0; pass < passes; ++pass) {
    // Pixels filled in this pass count as known only in the next one; otherwise colour would run
    // along the scan direction within a single pass.
    std::vector<std::uint8_t> next = known;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
        if (known[i]) continue;
        int r = 0, g = 0, b = 0, n = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
            const std::size_t j = static_cast<std::size_t>(ny) * width_ + nx;
            if (!known[j]) continue;
            r += pixels_[j].r;
            g += pixels_[j].g;
            b += pixels_[j].b;
            ++n;
          }
        // No known neighbour yet: a later pass may reach this pixel, and there is nothing to
        // divide by.
        if (n == 0) continue;
        pixels_[i] = {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                      static_cast<std::uint8_t>(b / n), 0};
        next[i] = 1;
      }
    known.swap(next);
  }
}

// The rectangle is clipped to the bitmap, and a rectangle with nothing left gives all zeros.
// Colour is not weighted by alpha: one opaque pixel of red 255 beside a clear black one averages
// to red 0.5 and alpha 0.5.
Color Bitmap::Average(int x, int y, int w, int h) const {
  const int x0 = std::clamp(x, 0, width_), y0 = std::clamp(y, 0, height_);
  const int x1 = std::clamp(x + w, 0, width_), y1 = std::clamp(y + h, 0, height_);
  double r = 0, g = 0, b = 0, a = 0;
  const int n = (x1 - x0) * (y1 - y0);
  if (n <= 0) return {0, 0, 0, 0};
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px) {
      const Rgba8 p = At(px, py);
      r += p.r;
      g += p.g;
      b += p.b;
      a += p.a;
    }
  const double k = 1.0 / (255.0 * n);
  return {static_cast<float>(r * k), static_cast<float>(g * k), static_cast<float>(b * k),
          static_cast<float>(a * k)};
}

Bitmap Bitmap::LoadPng(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) throw std::runtime_error("cannot read the picture " + path + ": " + IMG_GetError());
  SDL_Surface* rgba = InRgba8Order(loaded);
  if (!rgba) throw std::runtime_error("cannot convert the picture " + path + ": " + SDL_GetError());
  // The copy owns its pixels, so the surface can be freed right after.
  Bitmap out = Copy(RowsOf(*rgba));
  SDL_FreeSurface(rgba);
  return out;
}

Bitmap Bitmap::LoadPngShrunk(const std::string& path, int width, int height, int shrunkWidth,
                             int shrunkHeight) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) throw std::runtime_error("cannot read the picture " + path + ": " + IMG_GetError());
  SDL_Surface* rgba = InRgba8Order(loaded);
  if (!rgba) throw std::runtime_error("cannot convert the picture " + path + ": " + SDL_GetError());
  // The size is judged while the surface still exists, but the exception waits until it has been
  // freed. A picture of the wrong size is never shrunk.
  const bool right = rgba->w == width && rgba->h == height;
  Bitmap out = right ? Shrink(RowsOf(*rgba), shrunkWidth, shrunkHeight) : Bitmap();
  SDL_FreeSurface(rgba);
  if (!right)
    throw std::runtime_error("the picture " + path + " is not " + std::to_string(width) + " x " +
                             std::to_string(height) + " pixels");
  return out;
}

void Bitmap::SavePng(const std::string& path) const {
  // RGBA32 names the byte order in memory, which is Rgba8's layout on any host.
  const Uint32 format = SDL_PIXELFORMAT_RGBA32;
  // The surface wraps pixels_ without copying, so freeing it leaves the bitmap's memory alone. The
  // const_cast is there because SDL takes a non-const pointer.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Rgba8*>(pixels_.data()), width_, height_, 32, width_ * 4, format);
  if (!surface) throw std::runtime_error("cannot save " + path + ": " + SDL_GetError());
  const int result = IMG_SavePNG(surface, path.c_str());
  // Freed before the result is checked, so a failed save does not leak the surface.
  SDL_FreeSurface(surface);
  if (result != 0) throw std::runtime_error("cannot save " + path + ": " + IMG_GetError());
}

}  // namespace zabo
