#include "platform/render/SdlRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/CanvasShape.h"

namespace zabo {
namespace {

Uint8 Channel(float v) {
  return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

// In the renderer's own pixel format a picture is copied without a conversion of every pixel in
// every frame (SDL's software renderer draws into the window's format).
Uint32 NativeFormat(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0 && info.num_texture_formats > 0 &&
      SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[0]) &&
      SDL_BYTESPERPIXEL(info.texture_formats[0]) == 4)
    return info.texture_formats[0];
  return SDL_PIXELFORMAT_RGBA32;
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
         std::string(info.name) == "software";
}

// Whether `dst`, turned by `degrees` about its centre, covers any pixel of `clip`.
bool Touches(const SDL_FRect& dst, float degrees, const SDL_Rect& clip) {
  float halfW = dst.w / 2, halfH = dst.h / 2;
  if (degrees != 0) {
    const float r = degrees * 3.14159265f / 180;
    const float cs = std::abs(std::cos(r)), sn = std::abs(std::sin(r));
    const float w = halfW * cs + halfH * sn, h = halfW * sn + halfH * cs;
    halfW = w;
    halfH = h;
  }
  const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
  return cx + halfW > clip.x && cx - halfW < clip.x + clip.w && cy + halfH > clip.y &&
         cy - halfH < clip.y + clip.h;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer),
      surface_(surface),
      format_(NativeFormat(renderer)),
      software_(IsSoftware(renderer)),
      textures_(renderer, format_, software_),
      turned_(renderer, format_, surface != nullptr) {
  const std::vector<std::uint32_t> white(16, 0xFFFFFFFF);
  white_ = TextureCache::MakeTexture(renderer_, format_, 4, 4, white.data(), software_);
  // A window's scale is known before its first frame, in time for pictures prepared ahead.
  if (!surface_) Sprite::ShownScale(Letterbox::Fit(OutputSize(), CanvasShape::Size()).scale);
}

SdlRenderer::~SdlRenderer() {
  // The textures go before their renderer.
  textures_.Clear();
  turned_.Clear();
  if (white_) SDL_DestroyTexture(white_);
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height) {
  // Without this hint the software renderer may go through a GL emulation on machines without a
  // GPU: many times slower and heavier for the same pixels.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface)
    throw std::runtime_error(std::string("cannot make an offscreen picture: ") + SDL_GetError());
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    throw std::runtime_error(std::string("cannot make an offscreen renderer: ") + SDL_GetError());
  }
  return std::make_unique<SdlRenderer>(renderer, surface);
}

Vec2 SdlRenderer::OutputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::Draw(const DrawList& list) {
  box_ = Letterbox::Fit(OutputSize(), CanvasShape::Size());
  if (!surface_) Sprite::ShownScale(box_.scale);
  turned_.StartFrame(list);
  textures_.StartFrame(list, box_.scale);
  // What the canvas's rounding to whole pixels leaves (a pixel at most) in the background's
  // colour, so that no edge shows.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, Channel(list.clearColor.r), Channel(list.clearColor.g),
                         Channel(list.clearColor.b), 255);
  SDL_RenderClear(renderer_);
  const Rect canvas = box_.CanvasToDrawable(CanvasShape::Whole());
  const SDL_FRect canvasRect{canvas.x, canvas.y, canvas.w, canvas.h};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Channel(list.clearColor.r), Channel(list.clearColor.g),
                         Channel(list.clearColor.b), 255);
  SDL_RenderFillRectF(renderer_, &canvasRect);

  const SDL_Rect canvasClip{
      static_cast<int>(std::floor(canvas.x)), static_cast<int>(std::floor(canvas.y)),
      static_cast<int>(std::ceil(canvas.w)), static_cast<int>(std::ceil(canvas.h))};
  std::optional<Rect> currentClip;
  SDL_Rect currentClipRect = canvasClip;
  bool clipSet = false;
  for (const DrawItem& item : list.items) {
    if (!clipSet || item.clip != currentClip) {
      SDL_Rect clip = canvasClip;
      if (item.clip) {
        const Rect c = box_.CanvasToDrawable(*item.clip);
        clip = {static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
                static_cast<int>(std::ceil(c.w)), static_cast<int>(std::ceil(c.h))};
        SDL_IntersectRect(&clip, &canvasClip, &clip);
      }
      SDL_RenderSetClipRect(renderer_, &clip);
      currentClipRect = clip;
      currentClip = item.clip;
      clipSet = true;
    }
    const Vec2 c = box_.CanvasToDrawable(item.center);
    SDL_FRect dst{c.x - item.size.x * box_.scale / 2, c.y - item.size.y * box_.scale / 2,
                  item.size.x * box_.scale, item.size.y * box_.scale};
    if (!Touches(dst, item.angle, currentClipRect)) continue;  // nothing of it would show
    const TextureCache::Cached* cached = item.sprite ? textures_.TextureFor(item.sprite) : nullptr;
    if (item.sprite && !cached) continue;
    SDL_Texture* texture = cached ? cached->texture : white_;
    if (!texture) continue;
    const Rgba8 mod{Channel(item.color.r), Channel(item.color.g), Channel(item.color.b),
                    Channel(item.color.a)};
    SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture, mod.a);
    // An opaque picture drawn whole needs no blending, which the software renderer does slowly.
    const bool opaque = item.color.a >= 1 && (!cached || cached->opaque);
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (item.angle == 0) {
      // Upright pieces land on whole pixels, so the slices of a panel meet without a seam.
      const float x0 = std::round(dst.x), y0 = std::round(dst.y);
      dst = {x0, y0, std::round(dst.x + dst.w) - x0, std::round(dst.y + dst.h) - y0};
    }
    SDL_Rect src{static_cast<int>(item.source.x), static_cast<int>(item.source.y),
                 static_cast<int>(item.source.w), static_cast<int>(item.source.h)};
    if (cached && cached->scale != 1) {
      // In the texture's own pixels; the whole picture is the whole texture.
      const int x1 =
          std::min(cached->width,
                   static_cast<int>(std::lround((item.source.x + item.source.w) * cached->scale)));
      const int y1 =
          std::min(cached->height,
                   static_cast<int>(std::lround((item.source.y + item.source.h) * cached->scale)));
      src.x = static_cast<int>(std::lround(item.source.x * cached->scale));
      src.y = static_cast<int>(std::lround(item.source.y * cached->scale));
      src.w = std::max(1, x1 - src.x);
      src.h = std::max(1, y1 - src.y);
    }
    const SDL_Rect* srcPtr = item.sprite ? &src : nullptr;
    const int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
    const bool scaled = std::lround(dst.w) != src.w || std::lround(dst.h) != src.h;
    if (software_ && item.sprite && (item.angle != 0 || flip != 0 || scaled)) {
      turned_.Draw(item, mod, texture, src, dst, flip, opaque, currentClipRect);
    } else if (item.angle == 0 && flip == 0) {
      SDL_RenderCopyF(renderer_, texture, srcPtr, &dst);
    } else {
      SDL_RenderCopyExF(renderer_, texture, srcPtr, &dst, item.angle, nullptr,
                        static_cast<SDL_RendererFlip>(flip));
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  textures_.DropReadAhead();  // read for pieces that turned out to be out of sight
  turned_.FreeUnused();
  textures_.FreeUnused();
}

void SdlRenderer::Present() {
  if (!surface_) SDL_RenderPresent(renderer_);
}

Bitmap SdlRenderer::ReadPixels() {
  const Vec2 size = OutputSize();
  Bitmap out(static_cast<int>(size.x), static_cast<int>(size.y));
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.Data(), out.Width() * 4);
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) out.At(x, y).a = 255;  // the screen is opaque
  return out;
}

}  // namespace zabo
