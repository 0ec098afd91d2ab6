#include "content/GameContent.h"

#include "content/FruitArt.h"
#include "content/GameSounds.h"
#include "content/ItemArt.h"
#include "content/UiArt.h"
#include "content/UiFactory.h"
#include "platform/audio/AudioClip.h"
#include "platform/system/Threading.h"
#include "platform/ui/TextLayout.h"

namespace zabo {
namespace {

void RegisterContent(Resources& resources) {
  FruitArt::RegisterResources(resources);
  ItemArt::RegisterResources(resources);
  UiArt::RegisterResources(resources);
  GameSounds::RegisterResources(resources);
}

}  // namespace

void GameContent::RegisterResources(Resources& resources) {
  Presentation::RegisterResources(resources, ForPresentation());
}

SimulatedAdLook GameContent::AdLook() {
  SimulatedAdLook look;
  look.closeFace = UiArt::ButtonLight();
  look.closeInset = UiArt::ButtonInset();
  look.closeLabel = UiFactory::kBrown;
  return look;
}

PresentationContent GameContent::ForPresentation() {
  PresentationContent content;
  content.registerResources = &RegisterContent;
  content.readAhead = &FruitArt::Prepare;
  // Without threads nothing reads ahead: the fruits are kept ready as they are, and the renderer
  // paints them one in a frame on the title, before any game.
  if constexpr (!kThreads) FruitArt::KeepReady();
  content.musicToCompose = []() -> std::function<void()> {
    if (!GameSounds::MainTheme()->File().empty() && !GameSounds::PlayTheme()->File().empty())
      return nullptr;
    return [] {
      for (const auto& tune : GameSounds::Tunes())
        if (tune->File().empty()) tune->Samples();
    };
  };
  content.adLook = &AdLook;
  return content;
}

}  // namespace zabo
