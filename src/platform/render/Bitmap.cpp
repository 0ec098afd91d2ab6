#include "platform/render/Bitmap.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <stdexcept>

namespace zabo {

Bitmap::Bitmap(int width, int height, Rgba8 fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

void Bitmap::DrawOver(const Bitmap& source, int x, int y) {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width_, x + source.width_), y1 = std::min(height_, y + source.height_);
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px) {
      const Rgba8 s = source.At(px - x, py - y);
      if (s.a == 0) continue;
      Rgba8& d = At(px, py);
      const float sa = s.a / 255.0f, da = d.a / 255.0f;
      const float oa = sa + da * (1 - sa);
      auto mix = [&](std::uint8_t sc, std::uint8_t dc) {
        return static_cast<std::uint8_t>((sc * sa + dc * da * (1 - sa)) / oa + 0.5f);
      };
      d = {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), static_cast<std::uint8_t>(oa * 255 + 0.5f)};
    }
}

void Bitmap::BleedEdges(int passes) {
  std::vector<std::uint8_t> known(pixels_.size());
  for (std::size_t i = 0; i < pixels_.size(); ++i) known[i] = pixels_[i].a > 0;
  for (int pass = 0; pass < passes; ++pass) {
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
        if (n == 0) continue;
        pixels_[i] = {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                      static_cast<std::uint8_t>(b / n), 0};
        next[i] = 1;
      }
    known.swap(next);
  }
}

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
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) throw std::runtime_error("cannot convert the picture " + path + ": " + SDL_GetError());
  Bitmap out(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y)
    std::copy_n(reinterpret_cast<const Rgba8*>(static_cast<const std::uint8_t*>(rgba->pixels) +
                                               static_cast<std::ptrdiff_t>(y) * rgba->pitch),
                rgba->w, out.Data() + static_cast<std::ptrdiff_t>(y) * rgba->w);
  SDL_FreeSurface(rgba);
  return out;
}

void Bitmap::SavePng(const std::string& path) const {
  // RGBA32 names the byte order in memory, which is Rgba8's layout on any host.
  const Uint32 format = SDL_PIXELFORMAT_RGBA32;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Rgba8*>(pixels_.data()), width_, height_, 32, width_ * 4, format);
  if (!surface) throw std::runtime_error("cannot save " + path + ": " + SDL_GetError());
  const int result = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  if (result != 0) throw std::runtime_error("cannot save " + path + ": " + IMG_GetError());
}

}  // namespace zabo
