#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "platform/engine/Time.h"

namespace zabo {

class ObjectTree;
class PhysicsWorld;

// The engine's clock and the fixed physics steps it owes: each frame it reads the frame time
// (fixed, or the real clock), scales it, and runs as many steps of Time::kFixedStep as the scaled
// time has piled up, each step being the every-physics-step moments, the physics world's step and
// its callbacks.
class FrameClock {
 public:
  // A fixed frame time makes every run exact; without it the real clock is read each frame.
  FrameClock(std::optional<float> fixedFrameTime, PhysicsWorld& physics);

  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }
  float TimeScale() const { return time_.timeScale; }
  void TimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }

  // While paused (the app is in the background) the game's time stands still.
  void SetPaused(bool paused) { paused_ = paused; }
  bool Paused() const { return paused_; }
  // Asked once a frame, as the clock moves, whether the game's time stands still this frame,
  // given what SetPaused() last said.
  void SetPauseFilter(std::function<bool(bool paused)> filter) { pauseFilter_ = std::move(filter); }

  // Moves the clock by this frame's time.
  void Advance();
  // The fixed physics steps for the scaled time of this frame.
  void RunPhysicsSteps(ObjectTree& objects);
  void CountFrame() { ++time_.frameCount; }

 private:
  std::optional<float> fixedFrameTime_;
  PhysicsWorld& physics_;
  Time time_;
  double physicsAccumulator_ = 0;
  std::optional<double> lastClock_;
  bool paused_ = false;
  std::function<bool(bool)> pauseFilter_;
};

}  // namespace zabo
