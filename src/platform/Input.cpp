/*
 * Turns the input queued since the last frame into this frame's state, clearing the old edges
 * first. A press and release in one batch leave pressed_ and released_ true but held_ false.
 */
#include "platform/Input.h"

#include <algorithm>

namespace zabo {

void Input::BeginFrame() {
  pressed_ = false;
  released_ = false;
  // One blocker is enough to drop the back request; it is not kept for a later frame.
  backPressed_ = backQueued_ && std::none_of(backBlockers_.begin(), backBlockers_.end(),
                                             [](const auto& blocked) { return blocked(); });
  backQueued_ = false;
  backTaken_ = false;
  wheel_ = queuedWheel_;
  queuedWheel_ = 0;
  if (feeder_) feeder_(queued_);
  for (const PointerEvent& e : queued_) {
    if (watcher_) watcher_(e);
    position_ = e.position;
    switch (e.type) {
      case EventType::Move:
        break;
      case EventType::Press:
        held_ = true;
        pressed_ = true;
        pressPosition_ = e.position;
        break;
      case EventType::Release:
        // A release without a press (the press went to another window) is still a release.
        held_ = false;
        released_ = true;
        releasePosition_ = e.position;
        break;
    }
  }
  queued_.clear();
}

}  // namespace zabo
