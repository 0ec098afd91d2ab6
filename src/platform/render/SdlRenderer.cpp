#include "platform/render/SdlRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/PictureTurn.h"
#include "platform/system/Threading.h"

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

bool Opaque(const Bitmap& pixels) {
  for (int y = 0; y < pixels.Height(); ++y)
    for (int x = 0; x < pixels.Width(); ++x)
      if (pixels.At(x, y).a != 255) return false;
  return pixels.Width() > 0;
}

}  // namespace

SdlRenderer::TexturePixels SdlRenderer::PixelsForTexture(const Bitmap& pixels,
                                                         std::uint32_t format) {
  TexturePixels out;
  out.opaque = Opaque(pixels);
  out.width = pixels.Width();
  out.height = pixels.Height();
  out.bytes.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
  SDL_ConvertPixels(out.width, out.height, SDL_PIXELFORMAT_RGBA32, pixels.Data(), out.width * 4,
                    format, out.bytes.data(), out.width * 4);
  return out;
}

namespace {

// On the software renderer a streaming texture is the same picture in memory as a static one, but
// its pixels can be read, to be turned by the game itself.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, std::uint32_t format, int width, int height,
                         const void* bytes, bool streaming) {
  SDL_Texture* texture = SDL_CreateTexture(
      renderer, format, streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width,
      height);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, bytes, width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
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

// What the textures not drawn in a frame may hold: every fruit at a phone's scale and a screen's
// pictures, a few at the canvas's.
constexpr std::size_t kUnusedTextureBudget = 4 << 20;

// A picture this big (a fruit from the fourth kind up, 0.4 to 3.4 MB decoded) is read again only by
// decoding all of it, twice its size at once in the middle of a game, when its shrunk texture
// comes back: its texture stays within the budget instead of going after a while unused. Texts
// are painted, not read, and change often: they go as before.
constexpr std::size_t kCostlyToRead = 256 << 10;

}  // namespace

std::size_t SdlRenderer::TextureBytes(const Cached& cached) {
  return static_cast<std::size_t>(cached.width) * static_cast<std::size_t>(cached.height) * 4;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), format_(NativeFormat(renderer)) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name &&
              std::string(info.name) == "software";
  if (SDL_PixelFormat* pixel = SDL_AllocFormat(format_)) {
    if (pixel->BytesPerPixel == 4 && pixel->Amask != 0)
      alphaByte_ = SDL_BYTEORDER == SDL_LIL_ENDIAN ? pixel->Ashift / 8 : 3 - pixel->Ashift / 8;
    SDL_FreeFormat(pixel);
  }
  const std::vector<std::uint32_t> white(16, 0xFFFFFFFF);
  white_ = MakeTexture(renderer_, format_, 4, 4, white.data(), software_);
  // A window's scale is known before its first frame, in time for pictures prepared ahead.
  if (!surface_) Sprite::ShownScale(Letterbox::Fit(OutputSize()).scale);
}

SdlRenderer::~SdlRenderer() {
  for (auto& [id, cached] : textures_) SDL_DestroyTexture(cached.texture);
  for (auto& [key, turned] : turned_) SDL_DestroyTexture(turned.texture);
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

float SdlRenderer::TextureScale(const Sprite& sprite) const {
  return sprite.ScaleFor(box_.scale);
}

const Bitmap& SdlRenderer::PictureAt(const Sprite& sprite, float scale) {
  // Shrunk by the sprite, which then lets the full-size pixels go at once.
  return scale < 1 ? sprite.Shrunk(scale) : sprite.Pixels();
}

const SdlRenderer::Cached* SdlRenderer::TextureFor(const SpritePtr& sprite) {
  const float scale = TextureScale(*sprite);
  auto it = textures_.find(sprite->Id());
  if (it != textures_.end()) {
    if (it->second.scale == scale) {
      it->second.lastFrame = frame_;
      return &it->second;
    }
    SDL_DestroyTexture(it->second.texture);  // the window was resized
    textures_.erase(it);
  }
  TexturePixels ready;
  if (auto ahead = ready_.find(sprite->Id()); ahead != ready_.end()) {
    ready = std::move(ahead->second);
    ready_.erase(ahead);
  } else {
    ready = PixelsForTexture(PictureAt(*sprite, scale), format_);
  }
  SDL_Texture* texture =
      MakeTexture(renderer_, format_, ready.width, ready.height, ready.bytes.data(), software_);
  const bool opaque = ready.opaque;
  const int width = ready.width, height = ready.height;
  // The texture holds the picture now; a painted sprite paints it again if asked.
  sprite->ReleasePixels();
  if (!texture) return nullptr;
  // The cache only observes the sprite; the texture goes when nobody else holds it.
  return &(textures_[sprite->Id()] = {sprite, texture, frame_, opaque, width, height, scale});
}

void SdlRenderer::FreeUnused() {
  // A turned picture not drawn in the last frames belongs to a piece that moved on.
  for (auto it = turned_.begin(); it != turned_.end();) {
    if (it->second.sprite.expired() || frame_ - it->second.lastFrame > 2) {
      SDL_DestroyTexture(it->second.texture);
      it = turned_.erase(it);
    } else {
      ++it;
    }
  }
  // A texture not drawn for a while goes even if its sprite lives on (texts change often, and a
  // cached one may never be shown again), unless its picture is costly to read again; and those
  // not drawn this frame hold at most a budget, the ones unused longest going first.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> unused;  // last frame, sprite
  std::size_t unusedBytes = 0;
  for (auto it = textures_.begin(); it != textures_.end();) {
    const SpritePtr sprite = it->second.sprite.lock();
    const bool costly = sprite && !sprite->PaintedWhereDrawn() &&
                        static_cast<std::size_t>(sprite->Width()) *
                                static_cast<std::size_t>(sprite->Height()) * 4 >=
                            kCostlyToRead;
    if (!sprite || (frame_ - it->second.lastFrame > 600 && !costly)) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
      continue;
    }
    if (it->second.lastFrame != frame_) {
      unused.emplace_back(it->second.lastFrame, it->first);
      unusedBytes += TextureBytes(it->second);
    }
    ++it;
  }
  if (unusedBytes <= kUnusedTextureBudget) return;
  std::sort(unused.begin(), unused.end());
  for (const auto& [lastFrame, id] : unused) {
    if (unusedBytes <= kUnusedTextureBudget) break;
    auto it = textures_.find(id);
    unusedBytes -= TextureBytes(it->second);
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
  }
}

void SdlRenderer::DropTurnedOutOf(const DrawList& list) {
  if (turned_.empty()) return;
  std::vector<std::uint64_t> shown;
  shown.reserve(list.items.size());
  for (const DrawItem& item : list.items)
    if (item.sprite) shown.push_back(item.sprite->Id());
  std::sort(shown.begin(), shown.end());
  for (auto it = turned_.begin(); it != turned_.end();) {
    if (!std::binary_search(shown.begin(), shown.end(), it->first.sprite)) {
      SDL_DestroyTexture(it->second.texture);
      it = turned_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderer::ReadPicturesAhead(const DrawList& list) {
  if constexpr (!kThreads) return;
  // A new screen's pictures are read from their files (or painted) side by side rather than one
  // after the other as the draw reaches them, and its texts are painted meanwhile here (the font
  // library serves one thread): its first frame comes several times sooner.
  std::vector<SpritePtr> pictures, texts;
  for (const DrawItem& item : list.items) {
    if (!item.sprite || item.sprite->Ready(TextureScale(*item.sprite)) ||
        textures_.contains(item.sprite->Id()))
      continue;
    auto& into = item.sprite->PaintedWhereDrawn() ? texts : pictures;
    if (std::find(into.begin(), into.end(), item.sprite) == into.end()) into.push_back(item.sprite);
  }
  // Threads pay off only for a screen's worth of new pictures, not for a new score.
  if (pictures.empty() || pictures.size() + texts.size() < 2) return;
  // Made ready for their textures there too; TextureFor takes them from `ready_`.
  std::vector<TexturePixels> prepared(pictures.size());
  const std::size_t workers = std::min<std::size_t>(
      {pictures.size(), 4, std::max(2u, std::thread::hardware_concurrency())});
  std::atomic<std::size_t> next{0};
  {
    std::vector<JoiningThread> readers;
    for (std::size_t i = 0; i < workers; ++i)
      readers.emplace_back([&] {
        for (std::size_t k; (k = next++) < pictures.size();)
          prepared[k] =
              PixelsForTexture(PictureAt(*pictures[k], TextureScale(*pictures[k])), format_);
      });
    for (const SpritePtr& text : texts)
      ready_[text->Id()] = PixelsForTexture(PictureAt(*text, TextureScale(*text)), format_);
  }
  for (std::size_t k = 0; k < pictures.size(); ++k)
    ready_[pictures[k]->Id()] = std::move(prepared[k]);
}

void SdlRenderer::Draw(const DrawList& list) {
  box_ = Letterbox::Fit(OutputSize());
  if (!surface_) Sprite::ShownScale(box_.scale);
  turnsThisFrame_ = 0;
  DropTurnedOutOf(list);
  ReadPicturesAhead(list);
  ++frame_;
  // The bars: a deeper shade of the background, so the canvas reads as the screen.
  const Color bar{list.clearColor.r * 0.82f, list.clearColor.g * 0.74f, list.clearColor.b * 0.68f,
                  1};
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, Channel(bar.r), Channel(bar.g), Channel(bar.b), 255);
  SDL_RenderClear(renderer_);
  const Rect canvas = box_.CanvasToDrawable(Rect{0, 0, CanvasSize::Width, CanvasSize::Height});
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
    const Cached* cached = item.sprite ? TextureFor(item.sprite) : nullptr;
    if (item.sprite && !cached) continue;
    SDL_Texture* texture = cached ? cached->texture : white_;
    if (!texture) continue;
    SDL_SetTextureColorMod(texture, Channel(item.color.r), Channel(item.color.g),
                           Channel(item.color.b));
    SDL_SetTextureAlphaMod(texture, Channel(item.color.a));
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
      DrawTurned(item, texture, src, dst, flip, opaque, currentClipRect);
    } else if (item.angle == 0 && flip == 0) {
      SDL_RenderCopyF(renderer_, texture, srcPtr, &dst);
    } else {
      SDL_RenderCopyExF(renderer_, texture, srcPtr, &dst, item.angle, nullptr,
                        static_cast<SDL_RendererFlip>(flip));
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  ready_.clear();  // read for pieces that turned out to be out of sight
  FreeUnused();
}

std::map<SdlRenderer::TurnedKey, SdlRenderer::Turned>::iterator SdlRenderer::NearestTurn(
    const TurnedKey& key) {
  constexpr int kFarthest = 20;  // half degrees
  TurnedKey from = key, to = key;
  from.halfDegrees = from.flip = std::numeric_limits<int>::min();
  to.halfDegrees = to.flip = std::numeric_limits<int>::max();
  auto best = turned_.end();
  int bestGap = kFarthest + 1;
  for (auto it = turned_.lower_bound(from); it != turned_.end() && !(to < it->first); ++it) {
    if (it->first.flip != key.flip) continue;
    const int gap = std::abs(it->first.halfDegrees - key.halfDegrees) % 720;
    const int around = std::min(gap, 720 - gap);
    if (around < bestGap) {
      best = it;
      bestGap = around;
    }
  }
  return best;
}

// SDL's software renderer scales and turns a picture anew at every scaled or turned copy, which
// costs many times a plain copy. Scaled and turned to the size it is shown, a picture is kept and
// copied plainly for as long as it is shown the same way (a piece at rest, a screen standing).
void SdlRenderer::DrawTurned(const DrawItem& item, SDL_Texture* texture, const SDL_Rect& src,
                             const SDL_FRect& dst, int flip, bool opaque, const SDL_Rect& clip) {
  const int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
  // Turned in steps that move the picture's rim by about a pixel: a piece rocking at rest keeps
  // its turned copy instead of making a new one every frame (small pieces, the most, take the
  // biggest steps).
  const float radius = std::max(dst.w, dst.h) / 2;
  const int step = std::clamp(static_cast<int>(2 * 57.3f / std::max(radius, 1.0f)), 1, 4);
  const int angle =
      static_cast<int>(std::lround(item.angle * 2 / step)) * step % (360 * 2);  // half degrees
  const TurnedKey key{item.sprite->Id(), src.x, src.y, src.w, src.h, w, h, angle, flip};
  auto it = turned_.find(key);
  // A window turns only so many pictures anew in a frame (when a pile shifts, dozens of pieces
  // turn at once); past that a piece is shown at the nearest turn already made for its picture,
  // a few degrees off for a frame or two. Screenshots are always exact.
  if (it == turned_.end() && !surface_ && turnsThisFrame_ >= kTurnsPerFrame) it = NearestTurn(key);
  if (it == turned_.end()) {
    ++turnsThisFrame_;
    const float r = static_cast<float>(angle) / 2 * 3.14159265f / 180;
    const float cs = std::abs(std::cos(r)), sn = std::abs(std::sin(r));
    const int pad = angle == 0 ? 0 : 2;  // room for the soft edge of a turned picture
    const int bw = static_cast<int>(std::ceil(w * cs + h * sn)) + pad;
    const int bh = static_cast<int>(std::ceil(w * sn + h * cs)) + pad;
    const SDL_Rect at{(bw - w) / 2, (bh - h) / 2, w, h};
    PixelBox kept{0, 0, bw, bh};
    SDL_Texture* target = TurnHere(texture, src, at, angle, flip, bw, bh, &kept);
    if (!target) {
      target = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, bw, bh);
      if (!target || SDL_SetRenderTarget(renderer_, target) != 0) {
        if (target) SDL_DestroyTexture(target);
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, item.angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        return;
      }
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
      SDL_RenderClear(renderer_);
      // Copied as they are (no blending into the clear picture, which would darken soft edges).
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
      SDL_RenderCopyEx(renderer_, texture, &src, &at, static_cast<double>(angle) / 2, nullptr,
                       static_cast<SDL_RendererFlip>(flip));
      SDL_SetRenderTarget(renderer_, nullptr);
      SDL_RenderSetClipRect(renderer_, &clip);
    }
    DropOtherSizes(key);
    it = turned_.emplace(key, Turned{item.sprite, target, frame_, bw, bh, kept}).first;
  }
  Turned& turned = it->second;
  turned.lastFrame = frame_;
  SDL_SetTextureColorMod(turned.texture, Channel(item.color.r), Channel(item.color.g),
                         Channel(item.color.b));
  SDL_SetTextureAlphaMod(turned.texture, Channel(item.color.a));
  // Only an upright copy covers its whole box; a turned one has clear corners.
  SDL_SetTextureBlendMode(turned.texture,
                          opaque && angle == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
  const SDL_Point corner =
      angle == 0
          ? SDL_Point{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y))}
          : SDL_Point{static_cast<int>(std::lround(cx - turned.width / 2.0f)),
                      static_cast<int>(std::lround(cy - turned.height / 2.0f))};
  const SDL_Rect out{corner.x + turned.kept.x, corner.y + turned.kept.y, turned.kept.w,
                     turned.kept.h};
  SDL_RenderCopy(renderer_, turned.texture, nullptr, &out);
}

SDL_Texture* SdlRenderer::TurnHere(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& at,
                                   int halfDegrees, int flip, int width, int height,
                                   PixelBox* kept) {
  Uint32 format = 0;
  int access = 0, w = 0, h = 0;
  // SDL copies an upright, unflipped picture without turning it, and without temporaries.
  if ((halfDegrees == 0 && flip == 0) || SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 ||
      access != SDL_TEXTUREACCESS_STREAMING || format != format_ || SDL_BYTESPERPIXEL(format) != 4)
    return nullptr;
  const bool whole = src.x == 0 && src.y == 0 && src.w == w && src.h == h && at.w == w && at.h == h;
  // A part of a picture, or one drawn bigger or smaller, is first brought to size as SDL does,
  // in pixels of SDL's own order.
  if (!whole && format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
  void* from = nullptr;
  int fromPitch = 0;
  if (SDL_LockTexture(texture, nullptr, &from, &fromPitch) != 0) return nullptr;
  PixelRows picture{static_cast<std::uint8_t*>(from), w, h, fromPitch};
  bool ready = true;
  if (!whole) {
    sized_.resize(static_cast<std::size_t>(at.w) * static_cast<std::size_t>(at.h) * 4);
    const PixelRows sized{sized_.data(), at.w, at.h, at.w * 4};
    ready = StretchPicture(picture, src.x, src.y, src.w, src.h, sized);
    picture = sized;
  }
  const double degrees = halfDegrees / 2.0;
  const bool flipX = (flip & SDL_FLIP_HORIZONTAL) != 0, flipY = (flip & SDL_FLIP_VERTICAL) != 0;
  // A turned round piece leaves the corners of its box clear, about a third of it at 45 degrees:
  // only the part where it shows is kept. Clear pixels change nothing where they are blended.
  PixelBox part{0, 0, width, height};
  if (ready && halfDegrees != 0 && alphaByte_ >= 0) {
    part = VisibleWhenTurned(picture, alphaByte_, degrees, flipX, flipY, width, height, at.x, at.y);
    if (part.w == 0) part = {0, 0, 1, 1};
  }
  SDL_Texture* target =
      ready ? SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, part.w, part.h)
            : nullptr;
  void* into = nullptr;
  int intoPitch = 0;
  if (target && SDL_LockTexture(target, nullptr, &into, &intoPitch) != 0) {
    SDL_DestroyTexture(target);
    target = nullptr;
  }
  if (target) {
    std::memset(into, 0, static_cast<std::size_t>(intoPitch) * static_cast<std::size_t>(part.h));
    TurnPicture(picture, degrees, flipX, flipY,
                {static_cast<std::uint8_t*>(into), part.w, part.h, intoPitch}, at.x - part.x,
                at.y - part.y);
    SDL_UnlockTexture(target);
    *kept = part;
  }
  SDL_UnlockTexture(texture);
  // A rare big one does not keep its room.
  if (sized_.size() > kSizedKept) std::vector<std::uint8_t>().swap(sized_);
  return target;
}

void SdlRenderer::DropOtherSizes(const TurnedKey& key) {
  constexpr int kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
  const TurnedKey from{key.sprite, key.srcX, key.srcY, key.srcW, key.srcH,
                       kLeast,     kLeast,   kLeast,   kLeast};
  const TurnedKey to{key.sprite, key.srcX, key.srcY, key.srcW, key.srcH,
                     kMost,      kMost,    kMost,    kMost};
  for (auto it = turned_.lower_bound(from); it != turned_.end() && !(to < it->first);) {
    const bool stale = it->first.halfDegrees == key.halfDegrees && it->first.flip == key.flip &&
                       it->second.lastFrame != frame_;
    if (stale) {
      SDL_DestroyTexture(it->second.texture);
      it = turned_.erase(it);
    } else {
      ++it;
    }
  }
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
