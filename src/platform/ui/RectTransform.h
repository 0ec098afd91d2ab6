#pragma once

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/render/Rect.h"

namespace zabo {

// The rectangle of a widget in canvas pixels (origin top left, y down), relative to its
// parent's rectangle. Anchors are fractions of the parent (0,0 top left, 1,1 bottom right): with
// both anchors at one point the widget has a fixed size and sits at `position` from that point;
// with anchors apart it stretches with the parent and `size` is what it adds to the anchored
// span. The pivot (fractions of the widget) is the point that `position` places and that the
// object's scale grows from.
class RectTransform : public Component {
  ZABO_COMPONENT(RectTransform)
 public:
  RectTransform() = default;
  // A fixed-size widget: its pivot sits `position` away from the anchor point of the parent.
  RectTransform(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f})
      : anchorMin_(anchor), anchorMax_(anchor), pivot_(pivot), position_(position), size_(size) {}
  // Fills the parent, inset by the margins.
  static RectTransform Stretched(float left = 0, float top = 0, float right = 0, float bottom = 0);

  Vec2 AnchorMin() const { return anchorMin_; }
  void AnchorMin(Vec2 a) { anchorMin_ = a; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void AnchorMax(Vec2 a) { anchorMax_ = a; }
  Vec2 Pivot() const { return pivot_; }
  void Pivot(Vec2 p) { pivot_ = p; }
  Vec2 AnchoredPosition() const { return position_; }
  void AnchoredPosition(Vec2 p) { position_ = p; }
  Vec2 SizeDelta() const { return size_; }
  void SizeDelta(Vec2 s) { size_ = s; }
  // What a widget straight under a canvas (or a layer over all of it) is laid out in: by its
  // anchors (pinned to a point, the safe area; stretched, the whole canvas, each direction on its
  // own), always the safe area (a panel's frame, which stands on the banner and clears the notch),
  // or always the whole canvas (a widget placed at canvas pixels).
  enum class Area { ByAnchors, Safe, Whole };
  Area CanvasArea() const { return area_; }
  void CanvasArea(Area area) { area_ = area; }

  // The rectangle inside a parent rectangle, before any scale.
  Rect LocalRect(const Rect& parent) const;
  // Where it is drawn now: through the rectangles and scales of its parents up to the canvas.
  Rect CanvasRect() const;

  // Extra scale of a pressed button's small shrink (the pointer sees it too); not the object's
  // scale.
  float VisualScale() const { return visualScale_; }
  void VisualScale(float s) { visualScale_ = s; }
  // Motion of the drawing only (a panel opening, a picture drifting): a scale about the pivot and
  // a shift in canvas pixels. The pointer and CanvasRect() never see it, so that what a tap hits
  // does not depend on where an animation happens to stand.
  float MotionScale() const { return motionScale_; }
  void MotionScale(float s) { motionScale_ = s; }
  Vec2 MotionOffset() const { return motionOffset_; }
  void MotionOffset(Vec2 offset) { motionOffset_ = offset; }

 private:
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 position_{};
  Vec2 size_{100, 100};
  Area area_ = Area::ByAnchors;
  float visualScale_ = 1;
  float motionScale_ = 1;
  Vec2 motionOffset_{};
};

}  // namespace zabo
