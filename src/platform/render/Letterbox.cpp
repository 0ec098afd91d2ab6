/*
 * Computes the scale and offset that centre a canvas in a drawable area, and takes window points
 * back through them.
 */
#include "platform/render/Letterbox.h"

#include <algorithm>

namespace zabo {

Letterbox Letterbox::Fit(Vec2 drawableSize, Vec2 canvasSize) {
  Letterbox box;
  // The default scale of 1 keeps DrawableToCanvas from dividing by zero.
  if (drawableSize.x <= 0 || drawableSize.y <= 0) return box;
  // A 1000 x 1000 drawable and a 500 x 1000 canvas give min(2, 1) = 1 and offset (250, 0).
  box.scale = std::min(drawableSize.x / canvasSize.x, drawableSize.y / canvasSize.y);
  box.offset = {(drawableSize.x - canvasSize.x * box.scale) / 2,
                (drawableSize.y - canvasSize.y * box.scale) / 2};
  return box;
}

Vec2 Letterbox::WindowToCanvas(Vec2 windowPoint, Vec2 windowSize, Vec2 drawableSize,
                               Vec2 canvasSize) {
  const Vec2 density{windowSize.x > 0 ? drawableSize.x / windowSize.x : 1,
                     windowSize.y > 0 ? drawableSize.y / windowSize.y : 1};
  const Vec2 drawable{windowPoint.x * density.x, windowPoint.y * density.y};
  return Fit(drawableSize, canvasSize).DrawableToCanvas(drawable);
}

}  // namespace zabo
