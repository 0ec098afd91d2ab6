#pragma once

#include <functional>
#include <vector>

#include "platform/Math.h"

namespace zabo {

// The pointer (mouse or first touch) and the back key as the game sees them during one frame.
// Positions are in canvas pixels: 1080 x 1920, origin at the top left, y downwards. The platform
// layer and tests queue events; the engine applies them at the start of each frame.
class Input {
 public:
  // What the player did: the pointer's moves, presses and releases, the back key and the wheel.
  // All of them go through one queue, so that a recording holds every one in its order.
  enum class EventType { Move, Press, Release, Back, Wheel };
  struct Event {
    EventType type;
    Vec2 position;      // the pointer's events
    float notches = 0;  // the wheel's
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

  // The mouse wheel: notches turned this frame, positive away from the player (content moves
  // down, as a list scrolls back towards its top).
  void QueueWheel(float notches) { queued_.push_back({EventType::Wheel, {}, notches}); }
  float WheelThisFrame() const { return wheel_; }

  Vec2 PointerPosition() const { return position_; }
  bool PointerHeld() const { return held_; }
  bool PressedThisFrame() const { return pressed_; }
  bool ReleasedThisFrame() const { return released_; }
  // Where the press of this frame and the release of this frame happened.
  Vec2 PressPosition() const { return pressPosition_; }
  Vec2 ReleasePosition() const { return releasePosition_; }

  // The back key: Escape on the desktop, Back on a phone. Presses within one frame count as one.
  void QueueBack() { queued_.push_back({EventType::Back, {}}); }
  // A back press arrived this frame and nobody has taken it yet.
  bool BackPressedThisFrame() const { return backPressed_ && !backTaken_; }
  // Whoever answers this frame's back press takes it, so that nobody else answers it too. On a
  // phone a press that nobody takes goes on to the system (which leaves the app); on the desktop
  // it is dropped.
  void TakeBack() { backTaken_ = true; }
  bool BackGoesToSystemUntaken() const { return backToSystem_; }
  void BackGoesToSystemUntaken(bool toSystem) { backToSystem_ = toSystem; }
  // While any blocker says so, back presses are dropped as they arrive: something that is not
  // the game's (a full-screen ad) owns the key then, as it owns the pointer.
  void AddBackBlocker(std::function<bool()> blocked) {
    backBlockers_.push_back(std::move(blocked));
  }

  // Called by the engine once per frame: clears last frame's edges and applies the queue.
  void BeginFrame();

  // A replay takes the input: at the start of each frame, before the queue is applied, `feed`
  // may change what is queued. Every event applied is then shown to `watch`, whoever queued it
  // (the window, a bot, a replay), so that a recording captures them all.
  void SetFeeder(std::function<void(std::vector<Event>& queued)> feed) {
    feeder_ = std::move(feed);
  }
  void SetWatcher(std::function<void(const Event&)> watch) { watcher_ = std::move(watch); }

 private:
  std::vector<Event> queued_;
  float wheel_ = 0;
  Vec2 position_{};
  Vec2 pressPosition_{};
  Vec2 releasePosition_{};
  bool held_ = false;
  bool pressed_ = false;
  bool released_ = false;
  bool backPressed_ = false;
  bool backTaken_ = false;
  bool backToSystem_ = false;
  std::vector<std::function<bool()>> backBlockers_;
  std::function<void(std::vector<Event>&)> feeder_;
  std::function<void(const Event&)> watcher_;
};

}  // namespace zabo
