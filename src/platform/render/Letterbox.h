#pragma once

#include "platform/Math.h"
#include "platform/render/Rect.h"

namespace zabo {

// Where the canvas sits in a window: scaled to fit whole and centred. The canvas has the
// window's shape (CanvasShape), so it fills the window at one scale, less a rounding of a pixel.
struct Letterbox {
  float scale = 1;  // drawable pixels per canvas pixel
  Vec2 offset{};    // drawable pixel of the canvas's top left corner

  // Fits the canvas into a drawable area (the window in real pixels).
  static Letterbox Fit(Vec2 drawableSize, Vec2 canvasSize);

  Vec2 CanvasToDrawable(Vec2 canvas) const { return canvas * scale + offset; }
  Vec2 DrawableToCanvas(Vec2 drawable) const { return (drawable - offset) * (1 / scale); }
  Rect CanvasToDrawable(const Rect& r) const {
    const Vec2 p = CanvasToDrawable(Vec2{r.x, r.y});
    return {p.x, p.y, r.w * scale, r.h * scale};
  }

  // A mouse or touch position arrives in window coordinates, which on a high-density screen are
  // fewer than the drawable pixels; this maps it to canvas pixels of a canvas of `canvasSize`.
  static Vec2 WindowToCanvas(Vec2 windowPoint, Vec2 windowSize, Vec2 drawableSize, Vec2 canvasSize);
};

}  // namespace zabo
