#include "platform/engine/Input.h"

#include <algorithm>

namespace zabo {

void Input::BeginFrame() {
  pressed_ = false;
  released_ = false;
  backPressed_ = false;
  backTaken_ = false;
  wheel_ = 0;
  // Asked before a replay's ad taps of this frame, as the live run asked before its own.
  const bool backBlocked = std::any_of(backBlockers_.begin(), backBlockers_.end(),
                                       [](const auto& blocked) { return blocked(); });
  if (feeder_) feeder_(queued_);
  for (const Event& e : queued_) {
    if (watcher_) watcher_(e);
    switch (e.type) {
      case EventType::Back:
        backPressed_ = !backBlocked;
        continue;
      case EventType::Wheel:
        wheel_ += e.notches;
        continue;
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
    position_ = e.position;
  }
  queued_.clear();
}

}  // namespace zabo
