#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"
#include "platform/render/Letterbox.h"

namespace zabo {

class SdlRenderer;
struct SdlWindow;

// No window could be opened (no display, or the video system failed); the message says why.
class NoDisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The engine's frontend on SDL2: a resizable, high-density-aware window with vsync, showing the
// 1080 x 1920 canvas letterboxed; the mouse (which SDL also feeds from the first finger) as the
// pointer; Escape and a phone's Back key as the back key; closing the window quits; going to the
// background (or minimising) pauses the game's time and its sound until it comes back.
// Screenshots are drawn offscreen with SDL's software renderer, with or without a window.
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
  const Bitmap& LastCapture() const { return capture_; }
  // Draws the scene offscreen now and keeps it as the last capture.
  const Bitmap& CaptureNow(Engine& engine);
  // What the window shows now, in its own pixels (letterbox bars included); empty without one.
  Bitmap ReadWindow() const;
  // Writes the last capture as PNG (drawing one now if there is none); throws on failure.
  void SaveScreenshot(const std::string& path, Engine& engine);
  // The pointer's canvas position for a window position, for the window as it is now.
  Vec2 WindowToCanvas(Vec2 windowPoint) const;
  // Background and foreground as SDL's app lifecycle reports them.
  void SetBackground(Engine& engine, bool background);
  bool InBackground() const { return background_; }

 private:
  void Handle(Engine& engine, const void* sdlEvent);
  // Waits for the next sixtieth of a second since the last frame (no wait where vsync did it).
  void Pace();

  Options options_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SdlRenderer> windowRenderer_;
  std::unique_ptr<SdlRenderer> offscreen_;
  Bitmap capture_;
  bool background_ = false;
  bool minimised_ = false;
  // A frame equal to the one on screen is not drawn again (until the window asks for it).
  DrawList shown_;
  bool shownValid_ = false;
  bool everShown_ = false;
  bool paced_ = false;             // someone watches: at most 60 frames a second
  std::uint64_t nextFrameAt_ = 0;  // performance counter ticks
};

}  // namespace zabo
