#include "platform/window/WindowEvents.h"

#include <SDL2/SDL.h>

#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/Engine.h"
#include "platform/system/Threading.h"

#ifdef __EMSCRIPTEN__
#include "platform/system/PageLifecycle.h"
#endif

namespace zabo {

WindowEvents::WindowEvents(std::function<Vec2(Vec2)> toCanvas) : toCanvas_(std::move(toCanvas)) {}

void WindowEvents::SetBackground(Engine& engine, bool background) {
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

bool WindowEvents::TakeWindowChanged() {
  return std::exchange(windowChanged_, false);
}

void WindowEvents::Handle(Engine& engine, const void* raw) {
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
      windowChanged_ = true;  // shown again, resized or uncovered: draw it anew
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
      input.QueueMove(toCanvas_({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.button != SDL_BUTTON_LEFT) break;
      const Vec2 p = toCanvas_({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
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

void WindowEvents::Poll(Engine& engine) {
#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)
  // The input still holds the last frame: a back press nobody took is the system's (on a phone
  // it leaves the app, in a browser the page).
  engine.GetInput().BackGoesToSystemUntaken(true);
  if (engine.GetInput().BackPressedThisFrame()) {
#ifdef __ANDROID__
    SDL_AndroidBackButton();
#else
    PageLifecycle::LeavePage();
#endif
  }
#endif
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(engine, &e);
  // In the background nothing is drawn and nothing presents at the display's pace: rest a
  // little instead of spinning. (SDL_WaitEventTimeout without an event struct loses later
  // events in SDL 2.26, so a plain delay it is.)
  if (background_ && kThreads) SDL_Delay(50);
}

void WindowEvents::RequestQuit(Engine& engine) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  if (SDL_PushEvent(&quit) != 1) {
    Log::Warning(std::string("The quit event could not be queued, quitting at once: ") +
                 SDL_GetError());
    engine.Quit();
  }
}

}  // namespace zabo
