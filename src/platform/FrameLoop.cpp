/*
 * Drives the engine's frames and calls end after the last one. The native Run() blocks until then;
 * the browser one returns at once, so the engine must outlive the call.
 */
#include "platform/FrameLoop.h"

#include <utility>

#include "platform/Engine.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace zabo {

#ifdef __EMSCRIPTEN__
namespace {

struct BrowserLoop {
  Engine* engine = nullptr;
  long long maxFrames = 0;
  long long frames = 0;
  std::function<void()> end;
};

void BrowserFrame(void* arg) {
  auto* loop = static_cast<BrowserLoop*>(arg);
  // Tested before the frame: with maxFrames 3, three calls play and the fourth ends the run; 0
  // sets no limit.
  if (loop->engine->QuitRequested() || (loop->maxFrames > 0 && loop->frames >= loop->maxFrames)) {
    emscripten_cancel_main_loop();
    // Moved out because loop is deleted before end runs.
    std::function<void()> end = std::move(loop->end);
    delete loop;
    if (end) end();
    return;
  }
  loop->engine->Frame();
  ++loop->frames;
}

}  // namespace

void FrameLoop::Run(Engine& engine, long long maxFrames, std::function<void()> end) {
  auto* loop = new BrowserLoop{&engine, maxFrames, 0, std::move(end)};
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
