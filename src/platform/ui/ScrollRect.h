#pragma once

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace zabo {

// A vertical list that scrolls: put it on the viewport (with a RectMask so that the list is
// clipped at its frame, and a raycast target so that a press between the rows still drags).
// The active children of `content` are stacked from the top, `spacing` apart, each at its own
// height; a drag (through the event system, also one that starts on a button in the list) or the
// mouse wheel moves them, and a flick goes on for a moment. Runs on unscaled time, since the
// game's clock stands still outside a game.
class ScrollRect : public Component {
  ZABO_COMPONENT(ScrollRect)
 public:
  // Scene links.
  Ref<SceneObject> content;
  Ref<SceneObject> topFade;     // shown while there is more above
  Ref<SceneObject> bottomFade;  // shown while there is more below
  Ref<SceneObject> scrollBar;   // the thumb, moved along the viewport's right edge
  float spacing = 24;
  float padding = 12;

  // How far the list is scrolled, in canvas pixels from its top.
  float Offset() const { return offset_; }
  // The largest offset: how much taller the list is than the viewport.
  float MaxOffset() const;
  void ScrollTo(float offset);
  void ScrollBy(float pixels) { ScrollTo(offset_ + pixels); }

  // From the event system.
  void BeginDrag(float pointerY);
  void DragTo(float pointerY);
  void EndDrag();
  void Wheel(float notches);
  bool Dragging() const { return dragging_; }

  // Places the rows now (also done every frame).
  void Layout();

  static constexpr float kPixelsPerNotch = 160;
  // How far a press must move before it becomes a drag instead of a tap.
  static constexpr float kDragThreshold = 24;

 protected:
  void OnUpdate() override;

 private:
  float ViewportHeight() const;

  float offset_ = 0;
  float contentHeight_ = 0;
  float velocity_ = 0;  // pixels per second, after a flick
  bool dragging_ = false;
  float lastPointerY_ = 0;
  float dragVelocity_ = 0;
};

}  // namespace zabo
