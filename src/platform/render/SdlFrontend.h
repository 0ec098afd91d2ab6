#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/Bitmap.h"
#include "platform/render/CanvasShape.h"
#include "platform/render/OffscreenCapture.h"
#include "platform/window/FramePacer.h"
#include "platform/window/NoDisplayError.h"
#include "platform/window/WindowEvents.h"

namespace zabo {

class SdlWindow;
class WindowPresenter;

// The engine's frontend on SDL2: a resizable, high-density-aware window with vsync, filled by the
// canvas, which takes the window's shape (CanvasShape); the mouse (which SDL also feeds from the
// first finger) as the pointer; Escape and a phone's Back key as the back key; closing the window
// quits; going to the background (or minimising) pauses the game's time and its sound until it
// comes back. Screenshots are drawn offscreen with SDL's software renderer, with or without a
// window. This ties together the window (SdlWindow), its events (WindowEvents), what it shows
// (WindowPresenter) at its pace (FramePacer), and the offscreen frames (OffscreenCapture).
//
// On Android the Back key is trapped so that the game sees it first; a press the game leaves
// untaken (Input::TakeBack) is handed to the system on the next frame, which then does what Back
// does there (it leaves the app).
class SdlFrontend : public Frontend {
 public:
  enum class Capture {
    None,        // no offscreen drawing
    EveryFrame,  // draw every frame offscreen too
    LastFrame,   // draw offscreen only on the last frame (lastFrame, or when quitting)
  };
  struct Options {
    bool window = true;
    Capture capture = Capture::None;
    long long lastFrame = 0;  // with Capture::LastFrame: the run's frame limit (0: none)
    std::string title = "Zabo";
    int windowWidth = 0;  // 0: fit the display in portrait
    int windowHeight = 0;
  };

  explicit SdlFrontend(Options options);  // throws NoDisplayError when a window was asked for
  ~SdlFrontend() override;

  void PollEvents(Engine& engine) override;
  void Render(Engine& engine) override;
  // Pushes SDL's quit event, so that the quit comes in the way closing the window does.
  void RequestQuit(Engine& engine) override;

  bool HasWindow() const { return static_cast<bool>(window_); }
  // The last frame drawn offscreen, canvas-sized; empty before the first.
  const Bitmap& LastCapture() const { return offscreen_.Last(); }
  // Draws the scene offscreen now and keeps it as the last capture.
  const Bitmap& CaptureNow(Engine& engine);
  // What the window shows now, in its own pixels; empty without one.
  Bitmap ReadWindow() const;
  // Writes the last capture as PNG (drawing one now if there is none); throws on failure.
  void SaveScreenshot(const std::string& path, Engine& engine);
  // The pointer's canvas position for a window position, for the window as it is now.
  Vec2 WindowToCanvas(Vec2 windowPoint) const;
  // Background and foreground as SDL's app lifecycle reports them.
  void SetBackground(Engine& engine, bool background) { events_.SetBackground(engine, background); }
  bool InBackground() const { return events_.InBackground(); }

 private:
  Options options_;
  // Declared so that the renderers go before their window.
  std::unique_ptr<SdlWindow> window_;
  WindowEvents events_;
  OffscreenCapture offscreen_;
  std::unique_ptr<WindowPresenter> presenter_;
  std::optional<FramePacer> pacer_;  // someone watches: at most 60 frames a second

  // The canvas takes the window's shape and safe insets, before a frame is laid out.
  void FollowWindowShape();
  Vec2 shapeBefore_{};
  Insets safeBefore_{};
};

}  // namespace zabo
