#include "scenes/ScreenPictures.h"

#include <algorithm>

#include "content/FruitArt.h"
#include "content/ItemArt.h"
#include "content/UiArt.h"
#include "content/UiFactory.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/ReadyPictures.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/WidgetArt.h"
#include "scenes/PlayFieldArt.h"
#include "scenes/RefusalBubble.h"
#include "scenes/StoreSceneData.h"

namespace zabo {

using namespace UiFactory;

std::vector<SpritePtr> ScreenPictures::Shown(Engine& engine) {
  std::vector<SpritePtr> shown;
  auto add = [&](const SpritePtr& sprite) {
    if (sprite && !sprite->PaintedWhereDrawn() &&
        std::find(shown.begin(), shown.end(), sprite) == shown.end())
      shown.push_back(sprite);
  };
  engine.ForEachObject([&](SceneObject& object) {
    for (const auto& component : object.Components()) {
      if (const auto* image = dynamic_cast<const Image*>(component.get())) add(image->Sprite());
      if (const auto* renderer = dynamic_cast<const SpriteRenderer*>(component.get()))
        add(renderer->Sprite());
    }
  });
  return shown;
}

void ScreenPictures::KeepBuilt(Engine& engine) {
  ReadyPictures::Keep(Shown(engine));
}

// The pictures of the store, the collection and the support screen and of what they show: every
// button's face, the panels and cards, the icons, the items and the fruits. A screen that shows a
// new picture adds it here (ScreenPicturesTest tells).
std::vector<SpritePtr> ScreenPictures::OtherScreens() {
  std::vector<SpritePtr> sprites{
      // Buttons of every style.
      RoundedSprite(kCoral, 36, true), RoundedSprite(kTeal, 36, true), CircleSprite(kCoral, true),
      CircleSprite(kTeal, true),
      // Panels, cards, price tags, the list's bar and edges, the refusal's bubble.
      RoundedSprite(kPanel, 40, true), RoundedSprite(kPanel, 40, false),
      RoundedSprite(kPanel, 44, true), RoundedSprite(kCard, 32, true),
      RoundedSprite(kCard, 32, false), CircleSprite(kCard, false),
      RoundedSprite(Color{0.55f, 0.38f, 0.28f, 0.45f}, 6, false), StoreListFade(true),
      StoreListFade(false), RefusalBubblePicture(), PlayFieldArt::Background()};
  for (const char* icon : {"Coin", "Diamond", "Star", "Lock"}) sprites.push_back(UiArt::Icon(icon));
  for (int item = 1; item <= 4; ++item) sprites.push_back(ItemArt::Icon(item));
  for (int kind = 1; kind <= FruitArt::kKinds; ++kind) {
    sprites.push_back(FruitArt::Preview(kind));
    sprites.push_back(FruitArt::Silhouette(kind));
  }
  return sprites;
}

void ScreenPictures::KeepOtherScreens() {
  ReadyPictures::Keep(OtherScreens());
}

}  // namespace zabo
