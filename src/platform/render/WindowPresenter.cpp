#include "platform/render/WindowPresenter.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/Log.h"
#include "platform/render/SdlRenderer.h"
#include "platform/window/NoDisplayError.h"

namespace zabo {

namespace {

// Mesa's software rasterisers run SDL's OpenGL renderer many times slower and heavier than SDL's
// own software renderer draws the same pixels.
bool IsSoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
      std::strncmp(info.name, "opengl", 6) != 0)
    return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto* name = reinterpret_cast<const char*>(getString(kGlRenderer));
  if (!name) return false;
  const std::string gl = name;
  return gl.find("llvmpipe") != std::string::npos || gl.find("softpipe") != std::string::npos ||
         gl.find("Software Rasterizer") != std::string::npos;
}

// The window's renderer: the one SDL_RENDER_DRIVER names when the user set it, else the GPU's,
// unless the only OpenGL there is draws in software (no GPU device at all says so before any GL
// is started).
SDL_Renderer* CreateWindowRenderer(SDL_Window* window) {
  const char* asked = SDL_getenv("SDL_RENDER_DRIVER");
  const bool userChose = asked && *asked;
  std::error_code ec;
#ifdef __EMSCRIPTEN__
  const bool noGpu = false;  // the page's canvas always has WebGL, drawn by the GPU or not
#else
  const bool noGpu = !std::filesystem::exists("/dev/dri", ec);
#endif
  SDL_Renderer* renderer = nullptr;
  if (userChose || !noGpu) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer && !userChose && IsSoftwareGl(renderer)) {
      SDL_DestroyRenderer(renderer);
      renderer = nullptr;
    }
  }
  if (!renderer) {
    // The window's own pixels, not a GL emulation of them.
    if (!SDL_getenv("SDL_FRAMEBUFFER_ACCELERATION"))
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  return renderer;
}

}  // namespace

WindowPresenter::WindowPresenter(SDL_Window* window) {
  SDL_Renderer* renderer = CreateWindowRenderer(window);
  if (!renderer) throw NoDisplayError(std::string("no renderer for the window: ") + SDL_GetError());
  renderer_ = std::make_unique<SdlRenderer>(renderer);
}

WindowPresenter::~WindowPresenter() = default;

void WindowPresenter::Show(DrawList list) {
  if (shownValid_ && list == shown_) return;
  renderer_->Draw(list);
  renderer_->Present();
  // bench/startup.py times the start-up by this line.
  if (!everShown_) Log::Info("First frame on screen");
  everShown_ = true;
  shown_ = std::move(list);
  shownValid_ = true;
}

Bitmap WindowPresenter::ReadPixels() const {
  return renderer_->ReadPixels();
}

Vec2 WindowPresenter::OutputSize() const {
  return renderer_->OutputSize();
}

std::string WindowPresenter::RendererName() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_->Native(), &info);
  return info.name ? info.name : "?";
}

}  // namespace zabo
