#include "platform/Presentation.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SimulatedAdScreen.h"
#include "platform/art/FruitArt.h"
#include "platform/art/ItemArt.h"
#include "platform/art/UiArt.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/GameSounds.h"
#include "platform/render/SdlFrontend.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/RectTransform.h"

namespace zabo {

void Presentation::RegisterResources(Resources& resources) {
  FruitArt::RegisterResources(resources);
  ItemArt::RegisterResources(resources);
  UiArt::RegisterResources(resources);
  GameSounds::RegisterResources(resources);
}

Presentation::Presentation(Engine& engine, PresentationOptions options)
    : engine_(engine), options_(std::move(options)) {
  RegisterResources(engine.GetResources());
  Tweens::Of(engine);

  const bool draws = !options_.headless || !options_.screenshot.empty();
  if (draws) {
    FontLibrary::Shared().Check();  // a missing font is better told now than mid-game
    FruitArt::Prepare();
  }

  if (draws) {
    SdlFrontend::Options frontend;
    frontend.window = !options_.headless;
    frontend.capture =
        options_.screenshot.empty() ? SdlFrontend::Capture::None : SdlFrontend::Capture::LastFrame;
    frontend.lastFrame = options_.frames;
    frontend_ = std::make_unique<SdlFrontend>(frontend);
    engine.SetFrontend(frontend_.get());
  }
  AudioDevice::Instance().Open(options_.headless || !options_.sound);

  SceneObject& events = engine.CreateObject("EventSystem");
  events.AddComponent<EventSystem>();
  engine.DontDestroyOnLoad(events);

  if (draws) {
    // The simulated ads need the window to be seen and closed.
    SceneObject& ads = engine.CreateObject("Simulated Ads");
    ads.AddComponent<Canvas>(SimulatedAdScreen::kSortingOrder);
    ads.AddComponent<RectTransform>(RectTransform::Stretched());
    ads.AddComponent<SimulatedAdScreen>();
    engine.DontDestroyOnLoad(ads);
  }
}

Presentation::~Presentation() {
  if (engine_.GetFrontend() == frontend_.get()) engine_.SetFrontend(nullptr);
}

void Presentation::Finish() {
  if (options_.screenshot.empty() || !frontend_) return;
  frontend_->SaveScreenshot(options_.screenshot, engine_);
  Log::Info("Screenshot written to " + options_.screenshot);
}

}  // namespace zabo
