#pragma once

#include <memory>
#include <string>

#include "platform/Threading.h"

namespace zabo {

class Engine;
class Resources;
class SdlFrontend;

struct PresentationOptions {
  bool headless = false;   // no window
  std::string screenshot;  // a PNG of the last frame is written here at Finish()
  long long frames = 0;    // the run's frame limit, so that only the last frame is drawn offscreen
  bool sound = true;       // headless runs are silent whatever this says
};

// Sets up everything the player sees and hears for one engine run: the generated art and
// sounds as resources, the tweens, the sound device (silent when headless or when there is
// none), the window or the offscreen renderer, and an event system that survives scene loads.
// Throws NoDisplayError when a window was asked for and none can be opened, FontError when
// something is to be drawn and the font is missing.
class Presentation {
 public:
  Presentation(Engine& engine, PresentationOptions options);
  ~Presentation();
  Presentation(const Presentation&) = delete;
  Presentation& operator=(const Presentation&) = delete;

  // The art, sound and mixer resources alone, for runs and tests without a frontend.
  static void RegisterResources(Resources& resources);
  // What keeps a screenshot from being written to `path`, told before the run rather than after
  // it: empty when the name ends in ".png" and the file can be made in its folder.
  static std::string ScreenshotProblem(const std::string& path);
  // Writes the screenshot if one was asked for; throws std::runtime_error on failure.
  void Finish();
  SdlFrontend* Frontend() const { return frontend_.get(); }

 private:
  Engine& engine_;
  PresentationOptions options_;
  std::unique_ptr<SdlFrontend> frontend_;
  std::shared_ptr<JoiningThread> painter_;
  std::shared_ptr<JoiningThread> composer_;
};

}  // namespace zabo
