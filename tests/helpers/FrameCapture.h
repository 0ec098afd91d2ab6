#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/Bitmap.h"
#include "platform/render/SdlFrontend.h"

namespace zabo::test {

// With the environment variable ZABO_KEEP_SCREENSHOT=DIR a picture is kept there as `name`.png.
inline Bitmap Kept(Bitmap image, const std::string& name) {
  if (const char* keep = std::getenv("ZABO_KEEP_SCREENSHOT"))
    image.SavePng((std::filesystem::path(keep) / (name + ".png")).string());
  return image;
}

// Plays one frame with an offscreen frontend and returns what it drew. With the environment
// variable ZABO_KEEP_SCREENSHOT=DIR the picture is also kept there as `name`.png, for a look.
inline Bitmap CaptureFrame(Engine& engine, const std::string& name) {
  SdlFrontend::Options options;
  options.window = false;
  options.capture = SdlFrontend::Capture::EveryFrame;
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
  SdlFrontend frontend(options);
  engine.SetFrontend(&frontend);
  engine.Frame();
  engine.SetFrontend(nullptr);
  return Kept(frontend.ReadWindow(), name);
}

}  // namespace zabo::test
