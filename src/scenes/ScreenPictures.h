#pragma once

#include <vector>

#include "platform/render/Sprite.h"

namespace zabo {

class Engine;

// Every picture a screen shows is made before the first game and kept for the run (through
// ReadyPictures), so that no screen between games, and no frame of play, waits for one: those of
// a scene as it is built, shown or hidden (its dialogs, the result's screens), and those of the
// screens built later on (the store, the collection, the support screen, their cards and
// dialogs) from the boot.
class ScreenPictures {
 public:
  // The pictures of the objects now in the scene, active or not, are kept ready.
  static void KeepBuilt(Engine& engine);
  // The pictures of the screens not built yet are kept ready.
  static void KeepOtherScreens();
  // What KeepOtherScreens keeps.
  static std::vector<SpritePtr> OtherScreens();
  // The pictures that the objects now in the scene show, active or not (texts left out).
  static std::vector<SpritePtr> Shown(Engine& engine);
};

}  // namespace zabo
