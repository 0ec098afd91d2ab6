#pragma once

#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"

struct SDL_Window;

namespace zabo {

class SdlRenderer;

// What a window shows: its renderer (the GPU's where there is one that draws in hardware, else
// SDL's software renderer on the window's own pixels), drawn to only when a frame differs from
// the one on screen or the window asks for it again. Platform-internal: game code never sees SDL.
class WindowPresenter {
 public:
  // Throws NoDisplayError when the window gets no renderer.
  explicit WindowPresenter(SDL_Window* window);
  ~WindowPresenter();
  WindowPresenter(const WindowPresenter&) = delete;
  WindowPresenter& operator=(const WindowPresenter&) = delete;

  // Draws `list` and presents it, unless it is the frame on screen.
  void Show(DrawList list);
  // The window was shown again, resized or uncovered: the next frame is drawn whatever it is.
  void Invalidate() { shownValid_ = false; }
  // What the window shows now, in its own pixels (letterbox bars included).
  Bitmap ReadPixels() const;
  // The window in its drawable pixels.
  Vec2 OutputSize() const;
  // The name SDL gives the renderer ("opengl", "software", ...).
  std::string RendererName() const;

 private:
  std::unique_ptr<SdlRenderer> renderer_;
  // A frame equal to the one on screen is not drawn again (until the window asks for it).
  DrawList shown_;
  bool shownValid_ = false;
  bool everShown_ = false;
};

}  // namespace zabo
