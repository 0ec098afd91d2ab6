#pragma once

#include <memory>

#include "platform/Math.h"

namespace zabo {

class Engine;
class PhysicsBody;
class PolygonCollider;

// The engine's 2D physics world (Box2D behind it; no Box2D type leaves platform/physics).
// The engine calls, for each fixed step: the every-physics-step moments, then Step(), then
// DispatchCallbacks(). Contacts and trigger overlaps found during Step() are buffered and handed
// to the components only in DispatchCallbacks(), so callbacks may create, enable or destroy
// bodies and colliders.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vec2 Gravity() const;
  void Gravity(Vec2 gravity);
  int VelocityIterations() const { return velocityIterations_; }
  int PositionIterations() const { return positionIterations_; }
  void Iterations(int velocity, int position) {
    velocityIterations_ = velocity;
    positionIterations_ = position;
  }

  // Moves bodies whose objects were moved from outside, runs one Box2D step, writes the simulated
  // poses back to the objects and records the contacts and overlaps of the step.
  void Step(float dt);
  // First contacts (both objects), trigger stay for every overlapping pair, trigger exits.
  void DispatchCallbacks();
  // Forgets every body and buffered event (scene teardown leaves none behind anyway).
  int BodyCount() const;

  // Used by PhysicsBody and PolygonCollider.
  struct Impl;
  Impl& GetImpl() { return *impl_; }

 private:
  Engine& engine_;
  std::unique_ptr<Impl> impl_;
  int velocityIterations_ = 8;
  int positionIterations_ = 3;
};

}  // namespace zabo
