#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/render/CanvasShape.h"
#include "platform/window/NoDisplayError.h"

struct SDL_Window;

namespace zabo {

// The game's window on SDL2: resizable, high-density-aware, portrait, at least 270 x 480. While
// it is open SDL's video and event systems are too. The mouse (which SDL also feeds from the
// first finger) is the one pointer, and on Android the Back key is trapped so that the game sees
// it first. Platform-internal: game code never sees SDL.
class SdlWindow {
 public:
  // A window of `width` x `height` (either 0: fitting the display in portrait); throws
  // NoDisplayError when the video system does not start, finds no display, or opens no window.
  SdlWindow(const std::string& title, int width, int height);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* Native() const { return window_; }
  // SDL's video driver ("x11", "wayland", "dummy", ...).
  const std::string& Driver() const { return driver_; }
  // In window coordinates, which on a high-density screen are fewer than its pixels.
  Vec2 Size() const;
  // What a phone's notch, corners and home bar cover, in window coordinates: in the page, its
  // env(safe-area-inset-*) as web/shell.html reads them; none on the desktop, where SDL2 has no
  // call that tells them.
  Insets SafeInsets() const;

 private:
  SDL_Window* window_ = nullptr;
  std::string driver_;
};

}  // namespace zabo
