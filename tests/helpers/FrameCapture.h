#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/Bitmap.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SdlFrontend.h"
#include "platform/ui/PopMotion.h"

namespace zabo::test {

// With the environment variable ZABO_KEEP_SCREENSHOT=DIR a picture is kept there as `name`.png.
inline Bitmap Kept(Bitmap image, const std::string& name) {
  if (const char* keep = std::getenv("ZABO_KEEP_SCREENSHOT"))
    image.SavePng((std::filesystem::path(keep) / (name + ".png")).string());
  return image;
}

// Plays frames until no panel is opening or closing and the last scene change has faded in, so
// that a picture shows the screen as it stands (a few frames: the motion is short).
inline void SettleMotion(Engine& engine) {
  for (int i = 0; i < 100 && (PopMotion::AnyMoving(engine) || SceneRenderer::SceneFade(engine) > 0);
       ++i)
    engine.Frame();
}

// Once the motion has settled, plays one frame with an offscreen frontend and returns what it
// drew. With the environment
// variable ZABO_KEEP_SCREENSHOT=DIR the picture is also kept there as `name`.png, for a look.
inline Bitmap CaptureFrame(Engine& engine, const std::string& name) {
  SdlFrontend::Options options;
  options.window = false;
  options.capture = SdlFrontend::Capture::EveryFrame;
  SettleMotion(engine);
  SdlFrontend frontend(options);
  engine.SetFrontend(&frontend);
  engine.Frame();
  engine.SetFrontend(nullptr);
  return Kept(frontend.LastCapture(), name);
}

// Plays one frame in a real window of the given size (SDL's dummy video driver in the tests),
// where the canvas is letterboxed, and returns what the window shows; kept like CaptureFrame.
inline Bitmap CaptureWindow(Engine& engine, int width, int height, const std::string& name) {
  SdlFrontend::Options options;
  options.windowWidth = width;
  options.windowHeight = height;
  SettleMotion(engine);
  SdlFrontend frontend(options);
  engine.SetFrontend(&frontend);
  engine.Frame();
  engine.SetFrontend(nullptr);
  return Kept(frontend.ReadWindow(), name);
}

}  // namespace zabo::test
