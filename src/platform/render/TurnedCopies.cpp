#include "platform/render/TurnedCopies.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace zabo {

TurnedCopies::TurnedCopies(SDL_Renderer* renderer, std::uint32_t format, bool exact)
    : renderer_(renderer), format_(format), exact_(exact) {
  if (SDL_PixelFormat* pixel = SDL_AllocFormat(format_)) {
    if (pixel->BytesPerPixel == 4 && pixel->Amask != 0)
      alphaByte_ = SDL_BYTEORDER == SDL_LIL_ENDIAN ? pixel->Ashift / 8 : 3 - pixel->Ashift / 8;
    SDL_FreeFormat(pixel);
  }
}

TurnedCopies::~TurnedCopies() {
  Clear();
}

void TurnedCopies::Clear() {
  for (auto& [key, turned] : turned_) SDL_DestroyTexture(turned.texture);
  turned_.clear();
}

void TurnedCopies::StartFrame(const DrawList& list) {
  turnsThisFrame_ = 0;
  DropTurnedOutOf(list);
  ++frame_;
}

void TurnedCopies::FreeUnused() {
  // A turned picture not drawn in the last frames belongs to a piece that moved on.
  for (auto it = turned_.begin(); it != turned_.end();) {
    if (it->second.sprite.expired() || frame_ - it->second.lastFrame > 2) {
      SDL_DestroyTexture(it->second.texture);
      it = turned_.erase(it);
    } else {
      ++it;
    }
  }
}

void TurnedCopies::DropTurnedOutOf(const DrawList& list) {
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

std::map<TurnedCopies::TurnedKey, TurnedCopies::Turned>::iterator TurnedCopies::NearestTurn(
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

void TurnedCopies::Draw(const DrawItem& item, Rgba8 mod, SDL_Texture* texture, const SDL_Rect& src,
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
  if (it == turned_.end() && !exact_ && turnsThisFrame_ >= kTurnsPerFrame) it = NearestTurn(key);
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
  SDL_SetTextureColorMod(turned.texture, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(turned.texture, mod.a);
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

SDL_Texture* TurnedCopies::TurnHere(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& at,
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

void TurnedCopies::DropOtherSizes(const TurnedKey& key) {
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

}  // namespace zabo
