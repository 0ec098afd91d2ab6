#include "platform/render/SdlFrontend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/Log.h"
#include "platform/audio/AudioDevice.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/system/Threading.h"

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

struct SdlWindow {
  SDL_Window* window = nullptr;
  ~SdlWindow() {
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
};

SdlFrontend::SdlFrontend(Options options) : options_(std::move(options)) {
#ifdef __GLIBC__
  // Pictures are the big blocks of a run that draws, and they come and go: read on one thread
  // and let go on another, texts, turned pieces. At the first big block freed glibc raises its
  // threshold for mapping blocks on their own, and from then on keeps up to twice that free at
  // the top of every thread's pool, for good. A fixed threshold gives the big ones back as they
  // go. It is low enough to take the turned copies of the pieces too (a 128-pixel square and up),
  // made and let go every frame while a pile moves: in the pool their holes kept megabytes free
  // that it could not give back.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
  // The threads that read pictures come and go with the screens, and each pool they leave keeps
  // its holes; a run that draws has little to gain from many.
  mallopt(M_ARENA_MAX, 2);
#endif
  if (options_.window) {
    // One pointer: SDL turns the first finger into mouse events, and mouse events never into
    // touches, so reading the mouse alone takes every tap exactly once.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
      throw NoDisplayError(std::string("the video system did not start: ") + SDL_GetError());
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // SDL falls back to drawing nowhere when it finds no display; only tests ask for that.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
        !(asked && driver == asked)) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      throw NoDisplayError("no display was found (SDL found only its \"" + driver +
                           "\" video driver)");
    }
    auto window = std::make_unique<SdlWindow>();
    int w = options_.windowWidth, h = options_.windowHeight;
    if (w <= 0 || h <= 0) {
      SDL_Rect usable{0, 0, 1280, 1000};
      SDL_GetDisplayUsableBounds(0, &usable);
      h = std::clamp(static_cast<int>(usable.h * 0.9), 480, 1280);
      w = h * 9 / 16;
    }
    window->window =
        SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                         h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->window)
      throw NoDisplayError(std::string("no window could be opened: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window->window, 270, 480);
    SDL_Renderer* renderer = CreateWindowRenderer(window->window);
    if (!renderer)
      throw NoDisplayError(std::string("no renderer for the window: ") + SDL_GetError());
    windowRenderer_ = std::make_unique<SdlRenderer>(renderer);
    window_ = std::move(window);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // Renderers may claim a vsync their window does not have, so every window is paced; where
    // the display does set the pace, the wait is nothing. The dummy driver shows nothing to
    // anyone: its runs go as fast as they can. The browser paces the page's frames itself, and
    // a wait there would only spin.
    paced_ = driver != "dummy" && kThreads;
    Log::Info("Window on " + driver + " with the " + (info.name ? info.name : "?") + " renderer");
  }
  if (options_.capture != Capture::None)
    offscreen_ = SdlRenderer::CreateOffscreen(static_cast<int>(CanvasSize::Width),
                                              static_cast<int>(CanvasSize::Height));
}

SdlFrontend::~SdlFrontend() {
  // Renderers go before their window.
  windowRenderer_.reset();
  offscreen_.reset();
  window_.reset();
}

Vec2 SdlFrontend::WindowToCanvas(Vec2 p) const {
  if (!window_) return p;
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_->window, &ww, &wh);
  const Vec2 drawable = windowRenderer_->OutputSize();
  return Letterbox::WindowToCanvas(p, {static_cast<float>(ww), static_cast<float>(wh)}, drawable);
}

void SdlFrontend::SetBackground(Engine& engine, bool background) {
  if (background_ == background) return;
  background_ = background;
  engine.SetPaused(background);
  if (background)
    AudioDevice::Instance().Pause();
  else
    AudioDevice::Instance().Resume();
  Log::Info(background ? "In the background: time and sound stand still"
                       : "Back in the foreground: time and sound go on");
}

void SdlFrontend::Handle(Engine& engine, const void* raw) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  Input& input = engine.GetInput();
  switch (e.type) {
    case SDL_QUIT:
      engine.Quit();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      SetBackground(engine, true);
      break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      SetBackground(engine, false);
      break;
    case SDL_WINDOWEVENT:
      shownValid_ = false;  // shown again, resized or uncovered: draw it anew
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) engine.Quit();
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        minimised_ = true;
        SetBackground(engine, true);
      }
      if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) &&
          minimised_) {
        minimised_ = false;
        SetBackground(engine, false);
      }
      break;
    case SDL_KEYDOWN:
      // Held keys repeat; one press is one step back.
      if (!e.key.repeat && (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                            e.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
        input.QueueBack();
      break;
    case SDL_MOUSEMOTION:
      input.QueueMove(
          WindowToCanvas({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.button != SDL_BUTTON_LEFT) break;
      const Vec2 p =
          WindowToCanvas({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      if (e.type == SDL_MOUSEBUTTONDOWN)
        input.QueuePress(p);
      else
        input.QueueRelease(p);
      break;
    }
    case SDL_MOUSEWHEEL:
      input.QueueWheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY
                                                                   : e.wheel.preciseY);
      break;
    default:
      break;  // finger events are already mouse events
  }
}

void SdlFrontend::PollEvents(Engine& engine) {
  if (!window_) return;
#ifdef __ANDROID__
  // The input still holds the last frame: a back press nobody took is the system's.
  engine.GetInput().BackGoesToSystemUntaken(true);
  if (engine.GetInput().BackPressedThisFrame()) SDL_AndroidBackButton();
#endif
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(engine, &e);
  // In the background nothing is drawn and nothing presents at the display's pace: rest a
  // little instead of spinning. (SDL_WaitEventTimeout without an event struct loses later
  // events in SDL 2.26, so a plain delay it is.)
  if (background_ && kThreads) SDL_Delay(50);
}

void SdlFrontend::RequestQuit(Engine& engine) {
  if (!window_) {
    engine.Quit();
    return;
  }
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  if (SDL_PushEvent(&quit) != 1) {
    Log::Warning(std::string("The quit event could not be queued, quitting at once: ") +
                 SDL_GetError());
    engine.Quit();
  }
}

void SdlFrontend::Render(Engine& engine) {
  const long long frame = engine.GetTime().frameCount;
  const bool capture =
      offscreen_ && (options_.capture == Capture::EveryFrame || engine.QuitRequested() ||
                     (options_.lastFrame > 0 && frame + 1 >= options_.lastFrame));
  // A frame whose scene gives way at the start of the next one is not shown: the first picture
  // on screen is the title, not the empty scene that loads it.
  const bool toWindow = windowRenderer_ && !background_ && !engine.SceneLoadPending();
  if (!capture && !toWindow) return;
  DrawList list = SceneRenderer::Build(engine);
  if (capture) {
    offscreen_->Draw(list);
    capture_ = offscreen_->ReadPixels();
  }
  if (toWindow) {
    if (!shownValid_ || !(list == shown_)) {
      windowRenderer_->Draw(list);
      windowRenderer_->Present();
      // bench/startup.py times the start-up by this line.
      if (!everShown_) Log::Info("First frame on screen");
      everShown_ = true;
      shown_ = std::move(list);
      shownValid_ = true;
    }
    if (paced_) Pace();
  }
}

void SdlFrontend::Pace() {
  const std::uint64_t frequency = SDL_GetPerformanceFrequency();
  const std::uint64_t period = frequency / 60;
  std::uint64_t now = SDL_GetPerformanceCounter();
  // A present that waited for the display comes back a little early or late; within 2 ms it is
  // on time.
  if (nextFrameAt_ > now + frequency / 500) {
    SDL_Delay(static_cast<Uint32>(((nextFrameAt_ - now) * 1000 + frequency - 1) / frequency));
    now = SDL_GetPerformanceCounter();
  }
  // A frame that ran late starts the count again rather than rushing to catch up.
  nextFrameAt_ = nextFrameAt_ + period > now ? nextFrameAt_ + period : now + period;
}

const Bitmap& SdlFrontend::CaptureNow(Engine& engine) {
  if (!offscreen_)
    offscreen_ = SdlRenderer::CreateOffscreen(static_cast<int>(CanvasSize::Width),
                                              static_cast<int>(CanvasSize::Height));
  offscreen_->Draw(SceneRenderer::Build(engine));
  capture_ = offscreen_->ReadPixels();
  return capture_;
}

Bitmap SdlFrontend::ReadWindow() const {
  return windowRenderer_ ? windowRenderer_->ReadPixels() : Bitmap();
}

void SdlFrontend::SaveScreenshot(const std::string& path, Engine& engine) {
  if (capture_.Empty()) CaptureNow(engine);
  capture_.SavePng(path);
}

}  // namespace zabo
