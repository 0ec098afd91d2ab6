#pragma once

#include "platform/render/Sprite.h"

namespace zabo {

// The pictures of the play field that are not fruits: the wooden box, the glass behind it, the
// warning line, the drop guide, the merge ring and the background. Painted on first use and kept.
struct PlayFieldArt {
  static constexpr float kPixelsPerUnit = 100;

  static SpritePtr Background();  // the canvas's size as it is now, in canvas pixels
  static SpritePtr Wood(float widthUnits, float heightUnits);
  static SpritePtr Glass(float widthUnits, float heightUnits);
  static SpritePtr ZoneLine(float widthUnits);  // white, tinted by its renderer
  static SpritePtr Guide(float heightUnits);    // a thin soft vertical line
  static SpritePtr Ring();                      // 1 unit across, white
  static SpritePtr RetryIcon();                 // a white circular arrow, 96 px
};

}  // namespace zabo
