/*
 * Turns each frame's fixed or measured duration into scaled game time, then spends that time in
 * whole physics steps. Advance has to run first, since RunPhysicsSteps adds up the deltaTime it
 * leaves behind.
 */
#include "platform/engine/FrameClock.h"

#include <algorithm>
#include <chrono>

#include "platform/engine/ObjectTree.h"
#include "platform/physics/PhysicsWorld.h"

namespace zabo {
namespace {

double ClockSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

FrameClock::FrameClock(std::optional<float> fixedFrameTime, PhysicsWorld& physics)
    : fixedFrameTime_(fixedFrameTime), physics_(physics) {}

void FrameClock::Advance() {
  float real;
  if (fixedFrameTime_) {
    real = *fixedFrameTime_;
  } else {
    const double now = ClockSeconds();
    real = lastClock_ ? static_cast<float>(now - *lastClock_) : 0.0f;
    // Stored on paused frames too, so time spent paused is not added on resuming.
    lastClock_ = now;
  }
  // In the background the game's time stands still.
  if (pauseFilter_ ? pauseFilter_(paused_) : paused_) real = 0;
  time_.unscaledDeltaTime = real;
  time_.unscaledTime += real;
  // The cap comes after scaling and spares unscaledTime, which takes a long stall in full.
  time_.deltaTime = std::min(real * time_.timeScale, Time::kMaxFrameTime);
  time_.time += time_.deltaTime;
}

void FrameClock::RunPhysicsSteps(ObjectTree& objects) {
  // With 0.02 s steps, a deltaTime of 0.05 runs two and carries 0.01 over.
  physicsAccumulator_ += time_.deltaTime;
  // A small tolerance keeps frame times such as 0.0166667 from losing a step to rounding.
  while (physicsAccumulator_ + 1e-7 >= Time::kFixedStep) {
    physicsAccumulator_ -= Time::kFixedStep;
    time_.fixedDeltaTime = Time::kFixedStep;
    objects.FixedUpdate();
    physics_.Step(Time::kFixedStep);
    physics_.DispatchCallbacks();
  }
  // A step let through by the tolerance can leave a remainder just below zero.
  if (physicsAccumulator_ < 0) physicsAccumulator_ = 0;
}

}  // namespace zabo
