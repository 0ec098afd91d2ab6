#pragma once

#include "platform/Math.h"
#include "platform/render/Sprite.h"

namespace zabo {

class Resources;

// Pictures of the user interface and the play field, drawn by code on first use and kept.
// Panels and buttons are nine-slice sprites: set them on an Image of any size and their
// rounded corners keep their shape. Their pictures include a soft shadow, so the visible shape
// sits a little inside the Image's rectangle (Inset() pixels on each side).
//
// Resource paths (RegisterResources): "Textures/UI/<Name>" for Panel, ButtonPrimary,
// ButtonSecondary, ButtonLight, RoundFrame, Background, Pill, Knob, Disc;
// "Textures/Effects/Ring"; "Textures/Field/Guide", "Textures/Field/Line";
// "Textures/Icons/<Name>" for Coin, Diamond, Heart, Star, Restart, Close, Music, Sound, Item, Lock.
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
  // The round frame of the next-fruit preview.
  static SpritePtr RoundFrame();
  // The warm cream-to-peach backdrop with a faint pattern, canvas-sized when stretched.
  static SpritePtr Background();
  // White shapes for tinting: a pill (nine-slice), a slider knob, a plain disc, a soft ring.
  static SpritePtr Pill();
  static SpritePtr Knob();
  static SpritePtr Disc();
  static SpritePtr Ring();
  // A soft vertical guide line (pivot at its top) and a dashed horizontal line for warnings.
  static SpritePtr Guide();
  static SpritePtr DashedLine();
  // Icons, 128 pixels: coloured ones (coin, diamond, heart, star) and white ones to sit on
  // buttons (restart, close, music, sound, item, lock).
  static SpritePtr Icon(const char* name);

  // The play field's box: glass walls on a wooden floor, open at the top. Sizes in world units:
  // the inside width and height and the wall thickness; pivot at the middle of the inside floor
  // line, so placing the object at the floor's top centre lines it up.
  static SpritePtr Container(float innerWidth, float innerHeight, float wall,
                             float pixelsPerUnit = 200);

  static void RegisterResources(Resources& resources);
};

}  // namespace zabo
