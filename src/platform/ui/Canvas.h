#pragma once

#include "platform/engine/Component.h"

namespace zabo {

// The root of a user interface: its object's children are laid out on the whole canvas
// (CanvasShape), those pinned to a point of it inside its safe area, and drawn over the world.
// Canvases with a higher sorting order are drawn later (on top) and get the pointer first.
class Canvas : public Component {
  ZABO_COMPONENT(Canvas)
 public:
  Canvas() = default;
  explicit Canvas(int sortingOrder) : sortingOrder_(sortingOrder) {}
  int SortingOrder() const { return sortingOrder_; }
  void SortingOrder(int order) { sortingOrder_ = order; }

 private:
  int sortingOrder_ = 0;
};

// Fades a whole subtree, and can make it let the pointer through.
class CanvasGroup : public Component {
  ZABO_COMPONENT(CanvasGroup)
 public:
  CanvasGroup() = default;
  explicit CanvasGroup(float alpha) : alpha_(alpha) {}
  float Alpha() const { return alpha_; }
  void Alpha(float alpha) { alpha_ = alpha; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void BlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

 private:
  float alpha_ = 1;
  bool blocksRaycasts_ = true;
};

// Clips the drawing (and the pointer) of its children to its own rectangle.
class RectMask : public Component {
  ZABO_COMPONENT(RectMask)
};

}  // namespace zabo
