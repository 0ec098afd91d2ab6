#pragma once

#include <functional>

namespace zabo {

class Engine;

// Runs the engine's frames until it quits, a quit signal comes or `maxFrames` frames have run
// (0: no limit), then calls `end`. On the desktop it returns after `end`. In the browser, which
// owns the frame loop, it returns at once and each frame runs from the page's animation
// callback: everything the frames and `end` use must outlive the caller's stack.
class FrameLoop {
 public:
  static void Run(Engine& engine, long long maxFrames, std::function<void()> end);
};

}  // namespace zabo
