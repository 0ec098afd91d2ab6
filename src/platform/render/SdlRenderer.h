#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"
#include "platform/render/Letterbox.h"
#include "platform/render/PictureTurn.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_FRect;

namespace zabo {

// Draws draw lists with an SDL renderer (a window's, or a software one on a surface for
// screenshots), letterboxed into its output. Textures are made from sprites on first use and
// freed once their sprite is gone. In a window smaller than the canvas they are made at the
// window's scale: a picture is never shown larger than that, and the texture costs a fraction of
// the memory. Platform-internal: game code never sees SDL.
class SdlRenderer {
 public:
  // Takes ownership of `renderer` (and of `surface`, the software target, when given).
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface = nullptr);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // A software renderer drawing into a canvas-sized picture in memory.
  static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height);

  void Draw(const DrawList& list);
  void Present();
  // What the output holds now (the offscreen picture, or the window read back).
  Bitmap ReadPixels();
  Vec2 OutputSize() const;
  const Letterbox& Box() const { return box_; }
  SDL_Renderer* Native() const { return renderer_; }
  std::size_t TextureCount() const { return textures_.size(); }

 private:
  void ReadPicturesAhead(const DrawList& list);
  // The turned copies of pictures this frame does not draw go before it reads any: when a screen
  // gives way to the next, the old one's pieces (a few MB of copies) are not kept beside the new
  // one's pictures while they are read.
  void DropTurnedOutOf(const DrawList& list);
  float TextureScale(const Sprite& sprite) const;
  static const Bitmap& PictureAt(const Sprite& sprite, float scale);
  // A picture's pixels as its texture takes them: at the texture's scale, in the renderer's
  // format.
  struct TexturePixels {
    std::vector<std::uint8_t> bytes;
    int width = 0, height = 0;
    bool opaque = false;  // every pixel of the picture is opaque
  };
  // The pixels, already at the texture's scale, in the renderer's format.
  static TexturePixels PixelsForTexture(const Bitmap& pixels, std::uint32_t format);
  struct Cached;
  const Cached* TextureFor(const SpritePtr& sprite);
  void FreeUnused();
  static std::size_t TextureBytes(const Cached& cached);
  void DrawTurned(const DrawItem& item, SDL_Texture* texture, const SDL_Rect& src,
                  const SDL_FRect& dst, int flip, bool opaque, const SDL_Rect& clip);
  // The turned (or flipped, or scaled) copy of a streaming texture's part `src`, made by the game
  // in a new texture of `width` x `height` with the upright picture at `at`: the pixels SDL's
  // turn gives, without the three or four temporary pictures of the turned size it makes (a few
  // MB at once for a big piece). The texture holds only the part of the box where the picture
  // shows, `kept`. Null when SDL has to do it.
  SDL_Texture* TurnHere(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& at,
                        int halfDegrees, int flip, int width, int height, PixelBox* kept);

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;
  Letterbox box_;
  struct Cached {
    std::weak_ptr<Sprite> sprite;
    SDL_Texture* texture;
    std::uint64_t lastFrame;
    bool opaque = false;        // every pixel of the picture is opaque
    int width = 0, height = 0;  // of the texture
    float scale = 1;            // texture pixels per picture pixel
  };
  std::unordered_map<std::uint64_t, Cached> textures_;
  std::uint32_t format_;  // of every texture: the renderer's own
  // Read ahead and made ready, not yet a texture.
  std::unordered_map<std::uint64_t, TexturePixels> ready_;
  struct TurnedKey {
    std::uint64_t sprite;
    int srcX, srcY, srcW, srcH, width, height, halfDegrees, flip;
    auto operator<=>(const TurnedKey&) const = default;
  };
  struct Turned {
    std::weak_ptr<Sprite> sprite;
    SDL_Texture* texture;
    std::uint64_t lastFrame;
    int width, height;  // of the box the turned picture is in
    PixelBox kept;      // the part of the box in the texture
  };
  std::map<TurnedKey, Turned> turned_;  // software renderer only
  std::map<TurnedKey, Turned>::iterator NearestTurn(const TurnedKey& key);
  // A picture growing or shrinking (a merge's ring, a piece popping in) is copied at a new size
  // every frame; the copies of its other sizes at the same turn, not drawn this frame, go at once
  // rather than after two frames (three rings of 500 pixels are 3 MB).
  void DropOtherSizes(const TurnedKey& key);
  static constexpr int kTurnsPerFrame = 3;
  // A part or a scaled picture brought to size before it is turned; kept for the next one.
  std::vector<std::uint8_t> sized_;
  static constexpr std::size_t kSizedKept = 256 * 1024;
  int turnsThisFrame_ = 0;
  bool software_ = false;
  int alphaByte_ = -1;  // where alpha is in a pixel of format_ in memory, if it has one
  SDL_Texture* white_ = nullptr;
  std::uint64_t frame_ = 0;
};

}  // namespace zabo
