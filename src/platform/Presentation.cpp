#include "platform/Presentation.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/Log.h"
#include "platform/ads/SimulatedAdScreen.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/Engine.h"
#include "platform/render/CanvasShape.h"
#include "platform/render/SdlFrontend.h"
#include "platform/system/OutsideFile.h"
#include "platform/system/Threading.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetArt.h"

namespace zabo {

void Presentation::RegisterResources(Resources& resources, const PresentationContent& content) {
  WidgetArt::RegisterResources(resources);
  if (content.registerResources) content.registerResources(resources);
}

Presentation::Presentation(Engine& engine, PresentationOptions options, PresentationContent content)
    : engine_(engine), options_(std::move(options)), content_(std::move(content)) {
  RegisterResources(engine.GetResources(), content_);
  Tweens::Of(engine);

  // Before anything is laid out; a window sets the canvas's shape again from its own.
  if (options_.screenWidth > 0 && options_.screenHeight > 0)
    CanvasShape::UseScreen(
        {static_cast<float>(options_.screenWidth), static_cast<float>(options_.screenHeight)});
  const bool draws = !options_.headless || !options_.screenshot.empty();
  if (draws) {
    FontLibrary::Shared().Check();  // a missing font is better told now than mid-game
    // Once the title is up, what later screens show is read beside the next frames, so that
    // neither start-up nor their first frames wait for it (the service owns the thread with the
    // presentation, whichever of them goes last). Without threads each picture is read when
    // first shown.
    if (kThreads && content_.readAhead) {
      painter_ = std::make_shared<JoiningThread>();
      engine.AddFrameService([painter = painter_, &engine, readAhead = content_.readAhead] {
        if (painter->joinable() || engine.GetTime().frameCount < 2) return;
        *painter = JoiningThread(readAhead);
      });
    }
  }

  if (draws) {
    SdlFrontend::Options frontend;
    frontend.window = !options_.headless;
    frontend.capture =
        options_.screenshot.empty() ? SdlFrontend::Capture::None : SdlFrontend::Capture::LastFrame;
    frontend.lastFrame = options_.frames;
    frontend.windowWidth = options_.screenWidth;
    frontend.windowHeight = options_.screenHeight;
    frontend_ = std::make_unique<SdlFrontend>(frontend);
    engine.SetFrontend(frontend_.get());
  }
  const bool silent = options_.headless || !options_.sound;
  if (silent) {
    AudioDevice::Instance().Open(true);
  } else {
    // The sound system starts once the title is on screen; the title's tune starts with it.
    AudioDevice::Instance().OpenLater();
    composer_ = std::make_shared<JoiningThread>();
    engine.AddFrameService(
        [&engine, composer = composer_, musicToCompose = content_.musicToCompose] {
          AudioDevice& device = AudioDevice::Instance();
          if (!device.Pending() || engine.GetTime().frameCount < 2) return;
          device.OpenPending();
          // Without its baked file the music is made beside the next frames. Without threads it
          // is made when first played.
          if (!kThreads || !device.IsOpen() || !musicToCompose) return;
          if (std::function<void()> compose = musicToCompose()) *composer = JoiningThread(compose);
        });
  }

  SceneObject& events = engine.CreateObject("EventSystem");
  events.AddComponent<EventSystem>();
  engine.DontDestroyOnLoad(events);

  if (draws) {
    // The simulated ads need the window to be seen and closed.
    SimulatedAdScreen::Create(engine, content_.adLook ? content_.adLook() : SimulatedAdLook{});
  }
}

Presentation::~Presentation() {
  if (engine_.GetFrontend() == frontend_.get()) engine_.SetFrontend(nullptr);
}

std::string Presentation::ScreenshotProblem(const std::string& path) {
  namespace fs = std::filesystem;
  std::string extension = fs::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension != ".png") return "expected a file name ending in .png, got \"" + path + "\"";
  return OutsideFile::WriteProblem(path);
}

void Presentation::Finish() {
  if (options_.screenshot.empty() || !frontend_) return;
  frontend_->SaveScreenshot(options_.screenshot, engine_);
  Log::Info("Screenshot written to " + options_.screenshot);
}

}  // namespace zabo
