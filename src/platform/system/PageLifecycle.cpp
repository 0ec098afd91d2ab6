#include "platform/system/PageLifecycle.h"

#include <emscripten.h>

#include <cstdio>

#include "platform/Log.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/Engine.h"
#include "platform/render/SdlFrontend.h"

namespace zabo {
namespace {

Engine* attached = nullptr;

}  // namespace
}  // namespace zabo

// Called by the page's listeners below.
extern "C" EMSCRIPTEN_KEEPALIVE void zabo_page_visible(int visible) {
  using namespace zabo;
  if (!attached) return;
  Engine& engine = *attached;
  if (auto* frontend = dynamic_cast<SdlFrontend*>(engine.GetFrontend())) {
    frontend->SetBackground(engine, !visible);
  } else {
    engine.SetPaused(!visible);
    if (visible)
      AudioDevice::Instance().Resume();
    else
      AudioDevice::Instance().Pause();
  }
  char text[96];
  std::snprintf(text, sizeof text, "The page is %s at frame %lld, game time %.4f s",
                visible ? "shown" : "hidden", engine.GetTime().frameCount, engine.GetTime().time);
  Log::Info(text);
}

// The browser's Back, taken by the page's own entry in the history: the game's Back key.
extern "C" EMSCRIPTEN_KEEPALIVE void zabo_page_back() {
  if (zabo::attached) zabo::attached->GetInput().QueueBack();
}

namespace zabo {

void PageLifecycle::LeavePage() {
  EM_ASM({
    if (Module.pageLeave) Module.pageLeave();
  });
}

void PageLifecycle::Attach(Engine& engine) {
  attached = &engine;
  // The script inside is the page's own JavaScript, which clang-format would take for C++.
  // clang-format off
  EM_ASM({
    if (Module.pageLifecycle) return;  // the listeners outlive one frame loop
    // SDL makes the AudioContext of its sound when the device opens, muted until a gesture.
    // Browsers count only some events as one (the end of a touch, the press or release of a
    // pointer, a key), so the page listens to all of them, before the game sees them.
    const audio = () => Module.SDL2 && Module.SDL2.audioContext;
    const state = (Module.pageLifecycle = { hidden: false, putAway: false, stopped: false });
    const unmute = () => {
      const context = audio();
      if (context && context.state != "running" && !state.hidden)
        context.resume().catch(() => {});
    };
    for (const type of ["touchend", "pointerdown", "pointerup", "mousedown", "keydown", "click"])
      window.addEventListener(type, unmute, { capture: true, passive: true });
    // The browser's Back (a phone's gesture) is the game's Back: an entry of the page's own in
    // the history takes it, and goes back in as soon as it is used. Browsers let Back skip an
    // entry that a page made before it was touched, so it is made at the first touch; until
    // then the title is all there is, where Back leaves anyway. What the game does not take
    // (Back on the title) leaves the page, past its own entry.
    const guard = () => history.pushState({ zaboBack: true }, "");
    const armBack = () => {
      if (state.backArmed || state.stopped) return;
      state.backArmed = true;
      guard();
    };
    for (const type of ["touchend", "pointerup", "mouseup", "keydown"])
      window.addEventListener(type, armBack, { capture: true, passive: true });
    window.addEventListener("popstate", () => {
      if (!state.backArmed || state.leaving || state.stopped) return;
      guard();
      Module["_zabo_page_back"]();
    });
    Module.pageLeave = () => {
      if (state.leaving) return;
      state.leaving = true;
      history.go(state.backArmed ? -2 : -1);
      // Still here a moment later: there was nothing before the page to go back to.
      setTimeout(() => { state.leaving = false; }, 1000);
    };
    // Hidden: the tab is out of view, or the page was put away in the history of the browser.
    const update = () => {
      const hidden = document.visibilityState == "hidden" || state.putAway || state.stopped;
      if (hidden == state.hidden) return;
      state.hidden = hidden;
      Module["_zabo_page_visible"](hidden ? 0 : 1);
      const context = audio();
      if (!context) return;
      // A suspended context lets the device rest; once unmuted it resumes without a gesture.
      if (hidden && context.state == "running") context.suspend().catch(() => {});
      if (!hidden) unmute();
    };
    const putAway = (away) => () => { state.putAway = away; update(); };
    document.addEventListener("visibilitychange", update);
    window.addEventListener("pagehide", putAway(true));
    window.addEventListener("pageshow", putAway(false));
    document.addEventListener("freeze", putAway(true));
    document.addEventListener("resume", putAway(false));
    // Another tab took the game over: this one stops for good, as if hidden, with no frames.
    Module.pageStop = () => {
      state.stopped = true;
      update();
      Module.pauseMainLoop();
    };
    update();
  });
  // clang-format on
}

void PageLifecycle::Detach() {
  attached = nullptr;
}

}  // namespace zabo
