#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"
#include "platform/render/Letterbox.h"
#include "platform/render/TextureCache.h"
#include "platform/render/TurnedCopies.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace zabo {

// Draws draw lists with an SDL renderer (a window's, or a software one on a surface for
// screenshots), letterboxed into its output. Textures are made from sprites on first use and
// freed once their sprite is gone (TextureCache). In a window smaller than the canvas they are
// made at the window's scale: a picture is never shown larger than that, and the texture costs a
// fraction of the memory. On the software renderer turned and scaled pictures are drawn from
// copies kept while they are shown the same way (TurnedCopies). Platform-internal: game code
// never sees SDL.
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
  std::size_t TextureCount() const { return textures_.Count(); }

 private:
  SDL_Renderer* renderer_;
  SDL_Surface* surface_;
  std::uint32_t format_;  // of every texture: the renderer's own
  bool software_;
  Letterbox box_;
  TextureCache textures_;
  TurnedCopies turned_;  // software renderer only
  SDL_Texture* white_ = nullptr;
};

}  // namespace zabo
