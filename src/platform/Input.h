#pragma once

#include <vector>

#include "platform/Math.h"

namespace zabo {

// The pointer (mouse or first touch) as the game sees it during one frame. Positions are in canvas
// pixels: 1080 x 1920, origin at the top left, y downwards. The platform layer and tests queue
// events; the engine applies them at the start of each frame.
class Input {
 public:
  enum class EventType { Move, Press, Release };
  struct PointerEvent {
    EventType type;
    Vec2 position;
  };

  void Queue(EventType type, Vec2 position) { queued_.push_back({type, position}); }
  void QueueMove(Vec2 p) { Queue(EventType::Move, p); }
  void QueuePress(Vec2 p) { Queue(EventType::Press, p); }
  void QueueRelease(Vec2 p) { Queue(EventType::Release, p); }
  // A whole tap within one frame: press and release at the same place.
  void QueueTap(Vec2 p) {
    QueuePress(p);
    QueueRelease(p);
  }

  Vec2 PointerPosition() const { return position_; }
  bool PointerHeld() const { return held_; }
  bool PressedThisFrame() const { return pressed_; }
  bool ReleasedThisFrame() const { return released_; }
  // Where the press of this frame and the release of this frame happened.
  Vec2 PressPosition() const { return pressPosition_; }
  Vec2 ReleasePosition() const { return releasePosition_; }

  // Called by the engine once per frame: clears last frame's edges and applies the queue.
  void BeginFrame();

 private:
  std::vector<PointerEvent> queued_;
  Vec2 position_{};
  Vec2 pressPosition_{};
  Vec2 releasePosition_{};
  bool held_ = false;
  bool pressed_ = false;
  bool released_ = false;
};

}  // namespace zabo
