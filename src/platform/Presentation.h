#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/SimulatedAdScreen.h"

#include "platform/system/Threading.h"

namespace zabo {

class Engine;
class Resources;
class SdlFrontend;

struct PresentationOptions {
  bool headless = false;   // no window
  std::string screenshot;  // a PNG of the last frame is written here at Finish()
  long long frames = 0;    // the run's frame limit, so that only the last frame is drawn offscreen
  bool sound = true;       // headless runs are silent whatever this says
  // The screen's shape: headless, the canvas is laid out for it; with a window, the window opens
  // at that size (and its canvas follows it as it is resized). 0 x 0: the portrait canvas
  // headless, a window fitting the display.
  int screenWidth = 0, screenHeight = 0;
};

// What the game brings to a presentation: its pictures and sounds, and the work to do beside
// the first frames. Every part is optional.
struct PresentationContent {
  // Registers the game's pictures and sounds as resources.
  std::function<void(Resources&)> registerResources;
  // Runs on a thread of its own once the first screen is up: reads ahead what later screens show.
  std::function<void()> readAhead;
  // Once the sound starts, makes on a thread of its own what the title's music needs when it was
  // not baked (empty when it was).
  std::function<std::function<void()>()> musicToCompose;
  // How the stand-in ad network's close button looks, asked for when the run draws.
  std::function<SimulatedAdLook()> adLook;
};

// Sets up everything the player sees and hears for one engine run: the generated art and
// sounds as resources (the game's content), the tweens, the sound device (silent when headless or
// when there is none), the window or the offscreen renderer, and an event system that survives
// scene loads. Throws NoDisplayError when a window was asked for and none can be opened, FontError
// when something is to be drawn and the font is missing.
class Presentation {
 public:
  Presentation(Engine& engine, PresentationOptions options, PresentationContent content = {});
  ~Presentation();
  Presentation(const Presentation&) = delete;
  Presentation& operator=(const Presentation&) = delete;

  // The platform's own pictures (the widgets' shapes) and the content's, for runs and tests
  // without a frontend.
  static void RegisterResources(Resources& resources, const PresentationContent& content);
  // What keeps a screenshot from being written to `path`, told before the run rather than after
  // it: empty when the name ends in ".png" and the file can be made in its folder.
  static std::string ScreenshotProblem(const std::string& path);
  // Writes the screenshot if one was asked for; throws std::runtime_error on failure.
  void Finish();
  SdlFrontend* Frontend() const { return frontend_.get(); }

 private:
  Engine& engine_;
  PresentationOptions options_;
  PresentationContent content_;
  std::unique_ptr<SdlFrontend> frontend_;
  std::shared_ptr<JoiningThread> painter_;
  std::shared_ptr<JoiningThread> composer_;
};

}  // namespace zabo
