/*
 * Turns anchors, pivot, position and size into a rectangle: LocalRect does the arithmetic for one
 * given parent, while CanvasRect leaves the whole chain of parents to UiTree.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/UiTree.h"

namespace zabo {

RectTransform RectTransform::Stretched(float left, float top, float right, float bottom) {
  RectTransform r;
  r.anchorMin_ = {0, 0};
  r.anchorMax_ = {1, 1};
  r.pivot_ = {0.5f, 0.5f};
  r.position_ = {(left - right) / 2, (top - bottom) / 2};
  // LocalRect adds this to the parent's span: margins 10 and 30 in a parent 200 wide give position
  // -10 and size -40, so w is 160 and x is 10.
  r.size_ = {-(left + right), -(top + bottom)};
  return r;
}

Rect RectTransform::LocalRect(const Rect& parent) const {
  const float ax0 = parent.x + anchorMin_.x * parent.w, ay0 = parent.y + anchorMin_.y * parent.h;
  const float ax1 = parent.x + anchorMax_.x * parent.w, ay1 = parent.y + anchorMax_.y * parent.h;
  const float w = (ax1 - ax0) + size_.x, h = (ay1 - ay0) + size_.y;
  const float px = ax0 + (ax1 - ax0) * pivot_.x + position_.x;
  const float py = ay0 + (ay1 - ay0) * pivot_.y + position_.y;
  return {px - pivot_.x * w, py - pivot_.y * h, w, h};
}

Rect RectTransform::CanvasRect() const {
  return UiTree::Resolve(Object()).CanvasRect();
}

}  // namespace zabo
