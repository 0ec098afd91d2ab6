#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace zabo {

// The textures of one SDL renderer, made from sprites on first use and freed once their sprite is
// gone, or after a while unused, or when the unused ones pass a budget. A texture is made at the
// scale the sprite is shown at (a window smaller than the canvas never shows a picture larger
// than that), in the renderer's own pixel format. Platform-internal: game code never sees SDL.
class TextureCache {
 public:
  struct Cached {
    std::weak_ptr<Sprite> sprite;
    SDL_Texture* texture;
    std::uint64_t lastFrame;
    bool opaque = false;        // every pixel of the picture is opaque
    int width = 0, height = 0;  // of the texture
    float scale = 1;            // texture pixels per picture pixel
  };

  // `streaming`: textures whose pixels can be read back (on the software renderer they cost the
  // same as static ones).
  TextureCache(SDL_Renderer* renderer, std::uint32_t format, bool streaming);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // A texture of `width` x `height` pixels of `format`, blended and smoothly scaled; null when
  // SDL made none.
  static SDL_Texture* MakeTexture(SDL_Renderer* renderer, std::uint32_t format, int width,
                                  int height, const void* bytes, bool streaming);

  // A new frame whose canvas is shown at `canvasScale` drawable pixels per canvas pixel: the
  // pictures of `list` that have no texture yet are read ahead, and a few of those kept ready
  // (ReadyPictures) that have none yet are made.
  void StartFrame(const DrawList& list, float canvasScale);
  // The sprite's texture, made now if it has none at this frame's scale; null when SDL made none.
  const Cached* TextureFor(const SpritePtr& sprite);
  // Pixels read ahead for pieces that turned out to be out of sight are let go.
  void DropReadAhead() { ready_.clear(); }
  // The frame is drawn: what it did not draw goes, as far as it has to.
  void FreeUnused();
  // Every texture goes (before the renderer that made them).
  void Clear();
  std::size_t Count() const { return textures_.size(); }

 private:
  // A picture's pixels as its texture takes them: at the texture's scale, in the renderer's
  // format.
  struct TexturePixels {
    std::vector<std::uint8_t> bytes;
    int width = 0, height = 0;
    bool opaque = false;  // every pixel of the picture is opaque
  };
  // The pixels, already at the texture's scale, in the renderer's format.
  static TexturePixels PixelsForTexture(const Bitmap& pixels, std::uint32_t format);
  static const Bitmap& PictureAt(const Sprite& sprite, float scale);
  static std::size_t TextureBytes(const Cached& cached);
  float TextureScale(const Sprite& sprite) const;
  void ReadPicturesAhead(const DrawList& list);
  // Takes in new pictures kept ready and makes the textures of a few that have none.
  void MakeReadyPictures();
  void TellKept();

  SDL_Renderer* renderer_;
  std::uint32_t format_;  // of every texture: the renderer's own
  bool streaming_;
  float canvasScale_ = 1;
  std::uint64_t frame_ = 0;
  std::unordered_map<std::uint64_t, Cached> textures_;
  // Read ahead and made ready, not yet a texture.
  std::unordered_map<std::uint64_t, TexturePixels> ready_;
  // Kept ready: their textures never go for want of use while their sprites live.
  std::vector<std::weak_ptr<Sprite>> kept_;
  std::unordered_set<std::uint64_t> keptIds_;
  std::uint64_t keptGeneration_ = 0;
  std::uint64_t neededNow_ = 0;  // ReadyPictures::NeededNow() at the last frame
};

}  // namespace zabo
