#pragma once

#include <functional>

#include "platform/Math.h"

namespace zabo {

class Engine;

// SDL's events, read into the engine: the mouse as the pointer (in canvas pixels), Escape and a
// phone's Back key as the back key, closing the window as quitting, and going to the background
// (or minimising) as pausing the game's time and its sound until it comes back. On Android a
// Back press the game leaves untaken (Input::TakeBack) is handed to the system on the next frame,
// which then does what Back does there (it leaves the app). Platform-internal: game code never
// sees SDL.
class WindowEvents {
 public:
  // `toCanvas` maps a window position to the canvas, for the window as it is at the time.
  explicit WindowEvents(std::function<Vec2(Vec2)> toCanvas);

  // Everything SDL has for this frame.
  void Poll(Engine& engine);
  // Pushes SDL's quit event, so that the quit comes in the way closing the window does; quits at
  // once if it cannot.
  static void RequestQuit(Engine& engine);
  // Background and foreground as SDL's app lifecycle (or the web page) reports them.
  void SetBackground(Engine& engine, bool background);
  bool InBackground() const { return background_; }
  // Whether the window was shown again, resized or uncovered since the last call: what it shows
  // has to be drawn anew.
  bool TakeWindowChanged();

 private:
  void Handle(Engine& engine, const void* sdlEvent);

  std::function<Vec2(Vec2)> toCanvas_;
  bool background_ = false;
  bool minimised_ = false;
  bool windowChanged_ = false;
};

}  // namespace zabo
