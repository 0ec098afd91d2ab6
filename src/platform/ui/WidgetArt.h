#pragma once

#include "platform/render/Sprite.h"

namespace zabo {

class Resources;

// The white shapes the widgets draw themselves with and tint: the slider's track (a nine-slice
// pill), its knob and a plain disc. Drawn by code on first use and kept.
//
// Resource paths (RegisterResources): "Textures/UI/Pill", "Textures/UI/Knob", "Textures/UI/Disc".
class WidgetArt {
 public:
  static SpritePtr Pill();
  static SpritePtr Knob();
  static SpritePtr Disc();

  static void RegisterResources(Resources& resources);
};

}  // namespace zabo
