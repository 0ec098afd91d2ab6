#include "platform/window/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page's safe-area insets in CSS pixels (left, top, right, bottom), which web/shell.html
// keeps in Module.safeInsets; 0 where it has none.
EM_JS(float, PageSafeInset, (int side), {
  const insets = Module['safeInsets'];
  const value = insets ? Number(insets[side]) : 0;
  return isFinite(value) && value > 0 ? value : 0;
});
#endif

namespace zabo {

SdlWindow::SdlWindow(const std::string& title, int width, int height) {
  // One pointer: SDL turns the first finger into mouse events, and mouse events never into
  // touches, so reading the mouse alone takes every tap exactly once.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw NoDisplayError(std::string("the video system did not start: ") + SDL_GetError());
  driver_ = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // SDL falls back to drawing nowhere when it finds no display; only tests ask for that.
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver_ == "offscreen" || driver_ == "dummy" || driver_ == "evdev") &&
      !(asked && driver_ == asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw NoDisplayError("no display was found (SDL found only its \"" + driver_ +
                         "\" video driver)");
  }
  int w = width, h = height;
  if (w <= 0 || h <= 0) {
    SDL_Rect usable{0, 0, 1280, 1000};
    SDL_GetDisplayUsableBounds(0, &usable);
    h = std::clamp(static_cast<int>(usable.h * 0.9), 480, 1280);
    w = h * 9 / 16;
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    NoDisplayError error(std::string("no window could be opened: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw error;
  }
  SDL_SetWindowMinimumSize(window_, 270, 480);
}

SdlWindow::~SdlWindow() {
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Insets SdlWindow::SafeInsets() const {
#ifdef __EMSCRIPTEN__
  return {PageSafeInset(0), PageSafeInset(1), PageSafeInset(2), PageSafeInset(3)};
#else
  return {};
#endif
}

Vec2 SdlWindow::Size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace zabo
