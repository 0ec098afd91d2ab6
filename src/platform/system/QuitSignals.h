#pragma once

namespace zabo {

// SIGINT and SIGTERM end a run the way closing the window does: the frame loop stops once the
// frame under way is over, the engine shuts down (the save file closes) and the summary line is
// printed. A second signal of the same kind ends the process at once, for a run stuck in its
// shutdown. Headless and windowed runs are alike: SDL is told to leave these signals alone.
class QuitSignals {
 public:
  // Before SDL starts, and before anything worth ending in order has begun.
  static void Install();
  // The number of the first signal caught, or 0. Safe to poll every frame.
  static int Received();
};

}  // namespace zabo
