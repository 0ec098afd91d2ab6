#pragma once

#include "platform/Math.h"
#include "platform/render/Sprite.h"

namespace zabo {

class Resources;

// Pictures of the game's screens, drawn by code on first use and kept.
// Panels and buttons are nine-slice sprites: set them on an Image of any size and their
// rounded corners keep their shape. Their pictures include a soft shadow, so the visible shape
// sits a little inside the Image's rectangle (Inset() pixels on each side).
//
// Resource paths (RegisterResources): "Textures/UI/<Name>" for Panel, ButtonPrimary,
// ButtonSecondary, ButtonLight, Background; "Textures/Icons/<Name>" for Coin, Diamond, Heart, Star,
// Restart, Close, Music, Sound, Item, Lock.
class UiArt {
 public:
  // Off-white rounded panel with a soft drop shadow.
  static SpritePtr Panel();
  // Candy-like pill buttons: coral (primary), teal (secondary), cream (light).
  static SpritePtr ButtonPrimary();
  static SpritePtr ButtonSecondary();
  static SpritePtr ButtonLight();
  // How far the visible shape of a panel or button sits inside its picture, in pixels.
  static float PanelInset();
  static float ButtonInset();
  // The warm cream-to-peach backdrop with a faint pattern, canvas-sized when stretched.
  static SpritePtr Background();
  // Icons, 128 pixels: coloured ones (coin, diamond, heart, star) and white ones to sit on
  // buttons (restart, close, music, sound, item, lock).
  static SpritePtr Icon(const char* name);

  static void RegisterResources(Resources& resources);
};

}  // namespace zabo
