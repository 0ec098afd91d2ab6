#include "platform/render/TextureCache.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/render/ReadyPictures.h"
#include "platform/system/Threading.h"

namespace zabo {
namespace {

bool Opaque(const Bitmap& pixels) {
  for (int y = 0; y < pixels.Height(); ++y)
    for (int x = 0; x < pixels.Width(); ++x)
      if (pixels.At(x, y).a != 255) return false;
  return pixels.Width() > 0;
}

// What the textures not drawn in a frame may hold: the other screens' pictures at a phone's scale,
// a few at the canvas's.
constexpr std::size_t kUnusedTextureBudget = 4 << 20;

// Textures of pictures kept ready made in one frame: all sixteen fruits at once would hold up a
// frame of the title by tens of milliseconds.
constexpr int kReadyPerFrame = 3;

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::uint32_t format, bool streaming)
    : renderer_(renderer), format_(format), streaming_(streaming) {}

TextureCache::~TextureCache() {
  Clear();
}

void TextureCache::Clear() {
  for (auto& [id, cached] : textures_) SDL_DestroyTexture(cached.texture);
  textures_.clear();
}

// On the software renderer a streaming texture is the same picture in memory as a static one, but
// its pixels can be read, to be turned by the game itself.
SDL_Texture* TextureCache::MakeTexture(SDL_Renderer* renderer, std::uint32_t format, int width,
                                       int height, const void* bytes, bool streaming) {
  SDL_Texture* texture = SDL_CreateTexture(
      renderer, format, streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width,
      height);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, bytes, width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

TextureCache::TexturePixels TextureCache::PixelsForTexture(const Bitmap& pixels,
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

std::size_t TextureCache::TextureBytes(const Cached& cached) {
  return static_cast<std::size_t>(cached.width) * static_cast<std::size_t>(cached.height) * 4;
}

float TextureCache::TextureScale(const Sprite& sprite) const {
  return sprite.ScaleFor(canvasScale_);
}

const Bitmap& TextureCache::PictureAt(const Sprite& sprite, float scale) {
  // Shrunk by the sprite, which then lets the full-size pixels go at once.
  return scale < 1 ? sprite.Shrunk(scale) : sprite.Pixels();
}

void TextureCache::StartFrame(const DrawList& list, float canvasScale) {
  canvasScale_ = canvasScale;
  ReadPicturesAhead(list);
  ++frame_;
  MakeReadyPictures();
}

void TextureCache::MakeReadyPictures() {
  std::uint64_t generation = 0;
  std::vector<SpritePtr> all = ReadyPictures::All(generation);
  if (generation != keptGeneration_) {
    kept_.assign(all.begin(), all.end());
    keptIds_.clear();
    for (const SpritePtr& sprite : all) keptIds_.insert(sprite->Id());
    keptGeneration_ = generation;
  }
  // A game about to start needs them all now; else a few a frame, beside the frames before play.
  const std::uint64_t neededNow = ReadyPictures::NeededNow();
  const bool allNow = neededNow != neededNow_;
  neededNow_ = neededNow;
  int made = 0;
  bool painted = false, missing = false;
  for (const std::weak_ptr<Sprite>& weak : kept_) {
    const SpritePtr sprite = weak.lock();
    if (!sprite) continue;
    auto it = textures_.find(sprite->Id());
    if (it != textures_.end() && it->second.scale == TextureScale(*sprite)) continue;
    if (!allNow) {
      if (made == kReadyPerFrame) {
        missing = true;
        break;
      }
      // One still to be painted (where nothing paints ahead) is a frame's work of its own.
      if (!sprite->Ready(TextureScale(*sprite))) {
        if (painted) {
          missing = true;
          continue;
        }
        painted = true;
      }
    }
    TextureFor(sprite);
    ++made;
  }
  if (made > 0 && !missing) TellKept();
}

void TextureCache::TellKept() {
  // What the pictures kept ready hold, told each time the last of them is made.
  std::size_t count = 0, bytes = 0;
  for (const std::weak_ptr<Sprite>& weak : kept_)
    if (const SpritePtr sprite = weak.lock())
      if (auto it = textures_.find(sprite->Id()); it != textures_.end()) {
        ++count;
        bytes += TextureBytes(it->second);
      }
  Log::Info("Pictures kept ready: " + std::to_string(count) + " textures, " +
            std::to_string((bytes + 512) / 1024) + " KiB");
}

const TextureCache::Cached* TextureCache::TextureFor(const SpritePtr& sprite) {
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
      MakeTexture(renderer_, format_, ready.width, ready.height, ready.bytes.data(), streaming_);
  const bool opaque = ready.opaque;
  const int width = ready.width, height = ready.height;
  if (!sprite->PaintedWhereDrawn())
    Log::Debug("Made the texture of " +
               (sprite->Name().empty() ? "#" + std::to_string(sprite->Id()) : sprite->Name()) +
               " (" + std::to_string(width) + "x" + std::to_string(height) + ")");
  // The texture holds the picture now; a painted sprite paints it again if asked.
  sprite->ReleasePixels();
  if (!texture) return nullptr;
  // The cache only observes the sprite; the texture goes when nobody else holds it.
  return &(textures_[sprite->Id()] = {sprite, texture, frame_, opaque, width, height, scale});
}

void TextureCache::FreeUnused() {
  // A text's texture not drawn for a while goes even if its sprite lives on (texts change often,
  // and a cached one may never be shown again); a picture's stays while its sprite lives, so that
  // the next game and its screens do not read it again. Those not drawn this frame hold at most a
  // budget, the ones unused longest going first; those kept ready are outside it.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> unused;  // last frame, sprite
  std::size_t unusedBytes = 0;
  for (auto it = textures_.begin(); it != textures_.end();) {
    const SpritePtr sprite = it->second.sprite.lock();
    if (sprite && keptIds_.contains(it->first)) {
      ++it;  // kept ready, outside the budget
      continue;
    }
    if (!sprite || (sprite->PaintedWhereDrawn() && frame_ - it->second.lastFrame > 600)) {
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

void TextureCache::ReadPicturesAhead(const DrawList& list) {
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

}  // namespace zabo
