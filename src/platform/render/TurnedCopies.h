#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"
#include "platform/render/PictureTurn.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

namespace zabo {

// SDL's software renderer scales and turns a picture anew at every scaled or turned copy, which
// costs many times a plain copy. Here a picture is scaled and turned to the size it is shown
// once, kept, and copied plainly for as long as it is shown the same way (a piece at rest, a
// screen standing); a copy not drawn in the last frames goes. Platform-internal: game code never
// sees SDL.
class TurnedCopies {
 public:
  // `exact`: every copy is turned exactly as asked (screenshots); else only a few are made anew
  // in a frame, the rest shown at the nearest turn already made.
  TurnedCopies(SDL_Renderer* renderer, std::uint32_t format, bool exact);
  ~TurnedCopies();
  TurnedCopies(const TurnedCopies&) = delete;
  TurnedCopies& operator=(const TurnedCopies&) = delete;

  // A new frame that draws `list`.
  void StartFrame(const DrawList& list);
  // Draws `item`, part `src` of `texture`, at `dst` in the renderer's output, coloured by `mod`,
  // within `clip` (which this sets again after drawing into a copy).
  void Draw(const DrawItem& item, Rgba8 mod, SDL_Texture* texture, const SDL_Rect& src,
            const SDL_FRect& dst, int flip, bool opaque, const SDL_Rect& clip);
  // The frame is drawn: the copies it did not draw for a while go.
  void FreeUnused();
  // Every copy goes (before the renderer that made them).
  void Clear();

 private:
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

  // The turned copies of pictures this frame does not draw go before it reads any: when a screen
  // gives way to the next, the old one's pieces (a few MB of copies) are not kept beside the new
  // one's pictures while they are read.
  void DropTurnedOutOf(const DrawList& list);
  // The turned (or flipped, or scaled) copy of a streaming texture's part `src`, made by the game
  // in a new texture of `width` x `height` with the upright picture at `at`: the pixels SDL's
  // turn gives, without the three or four temporary pictures of the turned size it makes (a few
  // MB at once for a big piece). The texture holds only the part of the box where the picture
  // shows, `kept`. Null when SDL has to do it.
  SDL_Texture* TurnHere(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& at,
                        int halfDegrees, int flip, int width, int height, PixelBox* kept);
  std::map<TurnedKey, Turned>::iterator NearestTurn(const TurnedKey& key);
  // A picture growing or shrinking (a merge's ring, a piece popping in) is copied at a new size
  // every frame; the copies of its other sizes at the same turn, not drawn this frame, go at once
  // rather than after two frames (three rings of 500 pixels are 3 MB).
  void DropOtherSizes(const TurnedKey& key);

  static constexpr int kTurnsPerFrame = 3;
  static constexpr std::size_t kSizedKept = 256 * 1024;

  SDL_Renderer* renderer_;
  std::uint32_t format_;  // of every copy: the renderer's own
  bool exact_;
  int alphaByte_ = -1;  // where alpha is in a pixel of format_ in memory, if it has one
  std::map<TurnedKey, Turned> turned_;
  // A part or a scaled picture brought to size before it is turned; kept for the next one.
  std::vector<std::uint8_t> sized_;
  int turnsThisFrame_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace zabo
