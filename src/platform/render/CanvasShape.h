#pragma once

#include "platform/Math.h"
#include "platform/render/Rect.h"

namespace zabo {

// How far a screen's notch, rounded corners and home bar reach in from each edge.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const Insets&, const Insets&) = default;
};

// The canvas that the screens are laid out on now: the 1080 x 1920 portrait canvas grown to the
// screen's shape, so that it fills the screen at one scale with no bars. On a screen taller than
// 9:16 it keeps its width and grows in height; on a wider one it keeps its height and grows in
// width. The safe insets are the parts of it that a phone covers, in canvas pixels.
//
// One for the process: the window (or a headless run's --shape) sets it before a frame is laid
// out, and the user interface, the camera, the ads and the renderer read it.
class CanvasShape {
 public:
  // The canvas for a screen of this shape (in any units), in whole canvas pixels; the portrait
  // canvas for an empty or broken shape.
  static Vec2 For(Vec2 screen);

  static Vec2 Size() { return size_; }
  static Rect Whole() { return {0, 0, size_.x, size_.y}; }
  static Insets Safe() { return safe_; }
  // The canvas less its safe insets: where a control can be pressed.
  static Rect SafeRect();

  // Lays the screens out on a canvas for a screen of `screen`'s shape whose safe insets are
  // `safeOnScreen`, in the same units as `screen`.
  static void UseScreen(Vec2 screen, Insets safeOnScreen = {});
  // A canvas exactly as Size() and Safe() told it before (a window gives back what it found).
  static void Restore(Vec2 size, Insets safe) {
    size_ = size;
    safe_ = safe;
  }
  // A canvas that the screen no longer changes until Release(): a replay lays its screens out as
  // its recording did, whatever window shows it (the window then shows it with a margin).
  static void Hold(Vec2 size, Insets safe) {
    Restore(size, safe);
    held_ = true;
  }
  static void Release() { held_ = false; }
  // Back to the portrait canvas with no insets (between tests).
  static void Reset() {
    Release();
    UseScreen({CanvasSize::Width, CanvasSize::Height});
  }

 private:
  static inline Vec2 size_{CanvasSize::Width, CanvasSize::Height};
  static inline Insets safe_{};
  static inline bool held_ = false;
};

}  // namespace zabo
