#include "platform/engine/FrameLoop.h"

#include <utility>

#include "platform/engine/Engine.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/system/PageLifecycle.h"
#endif

namespace zabo {

#ifdef __EMSCRIPTEN__
namespace {

struct BrowserLoop {
  Engine* engine = nullptr;
  long long maxFrames = 0;
  long long frames = 0;
  std::function<void()> end;
  bool fast = false;

  bool Over() const { return engine->QuitRequested() || (maxFrames > 0 && frames >= maxFrames); }
};

// Most of a display frame that the page's "fast" option fills with game frames.
constexpr double kFastMilliseconds = 25;

void BrowserFrame(void* arg) {
  auto* loop = static_cast<BrowserLoop*>(arg);
  const double start = emscripten_get_now();
  do {
    // The page is still copying a commit to IndexedDB: the game goes on once it is in.
    if (EM_ASM_INT({ return Module.holdFrames && Module.holdFrames() ? 1 : 0; })) return;
    if (loop->Over()) {
      emscripten_cancel_main_loop();
      PageLifecycle::Detach();
      std::function<void()> end = std::move(loop->end);
      delete loop;
      if (end) end();
      // The page keeps the data folder in IndexedDB; what the last frames wrote goes there now.
      EM_ASM({
        if (Module.persistData) Module.persistData(function() { console.log("Data saved"); });
      });
      return;
    }
    loop->engine->Frame();
    // The page's loading screen stays until the game has something to show.
    if (++loop->frames == 1)
      EM_ASM({
        if (Module.pageFirstFrame) Module.pageFirstFrame();
      });
  } while (loop->fast && emscripten_get_now() - start < kFastMilliseconds);
}

}  // namespace

void FrameLoop::Run(Engine& engine, long long maxFrames, std::function<void()> end) {
  auto* loop = new BrowserLoop{&engine, maxFrames, 0, std::move(end)};
  PageLifecycle::Attach(engine);
  EM_ASM({ Module.pageFrameLoop = true; });  // frames will come: the page waits for the first
  // Only with a fixed frame time: then the game does not depend on how its frames are spread.
  loop->fast = engine.Config().fixedFrameTime.has_value() &&
               EM_ASM_INT({ return Module.fastFrames ? 1 : 0; });
  // 0 frames a second: at the display's pace (requestAnimationFrame); false: return now.
  emscripten_set_main_loop_arg(&BrowserFrame, loop, 0, false);
}
#else
void FrameLoop::Run(Engine& engine, long long maxFrames, std::function<void()> end) {
  engine.Run(maxFrames);
  if (end) end();
}
#endif

}  // namespace zabo
