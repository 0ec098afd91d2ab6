/*
 * Stacks the active rows of a list, keeps the scroll offset inside the content and carries a flick
 * on after a drag. Drag, wheel and flick all pass through ScrollTo, which clamps the offset and
 * lays the rows out. Layout also measures the content height that MaxOffset works from, so the
 * limits are those of the last layout; running it every frame picks up rows that were shown,
 * hidden or resized.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"

namespace zabo {
namespace {

// A flick slows to a tenth of its speed in about half a second.
constexpr float kFriction = 4.5f;
constexpr float kStopSpeed = 20;

}  // namespace

float ScrollRect::ViewportHeight() const {
  const auto* rect = Object().GetComponent<RectTransform>();
  return rect ? rect->CanvasRect().h : 0;
}

float ScrollRect::MaxOffset() const {
  return std::max(0.0f, contentHeight_ - ViewportHeight());
}

void ScrollRect::ScrollTo(float offset) {
  offset_ = std::clamp(offset, 0.0f, MaxOffset());
  Layout();
}

void ScrollRect::BeginDrag(float pointerY) {
  dragging_ = true;
  velocity_ = 0;
  dragVelocity_ = 0;
  lastPointerY_ = pointerY;
}

void ScrollRect::DragTo(float pointerY) {
  if (!dragging_) return;
  const float moved = lastPointerY_ - pointerY;  // dragging up shows what is further down
  lastPointerY_ = pointerY;
  const float dt = GetEngine().GetTime().unscaledDeltaTime;
  // Blends in each move so that one uneven frame does not decide the flick: from rest, two moves
  // at 1000 pixels per second give 400, then 640. A zero dt would divide by zero.
  if (dt > 0) dragVelocity_ = 0.6f * dragVelocity_ + 0.4f * (moved / dt);
  ScrollBy(moved);
}

void ScrollRect::EndDrag() {
  if (!dragging_) return;
  dragging_ = false;
  velocity_ = dragVelocity_;
}

void ScrollRect::Wheel(float notches) {
  velocity_ = 0;
  ScrollBy(-notches * kPixelsPerNotch);
}

void ScrollRect::OnUpdate() {
  if (!dragging_ && velocity_ != 0) {
    const float dt = GetEngine().GetTime().unscaledDeltaTime;
    ScrollBy(velocity_ * dt);
    velocity_ *= std::exp(-kFriction * dt);
    if (std::abs(velocity_) < kStopSpeed || offset_ <= 0 || offset_ >= MaxOffset()) velocity_ = 0;
  }
  Layout();
}

void ScrollRect::Layout() {
  SceneObject* list = content.Get();
  if (!list) return;
  float y = padding;
  for (const auto& child : list->Children()) {
    if (!child->ActiveSelf() || child->IsDestroyed()) continue;
    auto* rect = child->GetComponent<RectTransform>();
    if (!rect) continue;
    rect->AnchorMin({0.5f, 0});
    rect->AnchorMax({0.5f, 0});
    rect->Pivot({0.5f, 0});
    rect->AnchoredPosition({0, y});
    y += rect->SizeDelta().y + spacing;
  }
  // The loop leaves a spacing after the last row, which the bottom padding replaces: two rows of
  // 100 with the default spacing and padding end at y 260, giving 248.
  contentHeight_ = y - spacing + padding;
  offset_ = std::clamp(offset_, 0.0f, MaxOffset());
  if (auto* rect = list->GetComponent<RectTransform>()) {
    rect->AnchorMin({0, 0});
    rect->AnchorMax({1, 0});
    rect->Pivot({0.5f, 0});
    rect->SizeDelta({0, contentHeight_});
    rect->AnchoredPosition({0, -offset_});
  }
  const float max = MaxOffset();
  if (topFade) topFade->SetActive(offset_ > 1);
  if (bottomFade) bottomFade->SetActive(offset_ < max - 1);
  if (SceneObject* bar = scrollBar.Get()) {
    bar->SetActive(max > 1);
    auto* rect = bar->GetComponent<RectTransform>();
    const float view = ViewportHeight();
    if (rect && max > 1 && contentHeight_ > 0) {
      // The thumb takes the visible share of the view, but at least 80 pixels: a view of 600 on
      // content of 1200 gives 300, and at the largest offset, 600, it sits at 300, touching the
      // bottom.
      const float thumb = std::max(80.0f, view * view / contentHeight_);
      rect->AnchorMin({1, 0});
      rect->AnchorMax({1, 0});
      rect->Pivot({1, 0});
      rect->SizeDelta({rect->SizeDelta().x, thumb});
      rect->AnchoredPosition({rect->AnchoredPosition().x, (view - thumb) * offset_ / max});
    }
  }
}

}  // namespace zabo
