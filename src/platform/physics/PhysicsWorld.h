#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/Math.h"

class b2Body;

namespace zabo {

class Engine;
class PhysicsBody;
class PolygonCollider;
class SceneObject;

// The engine's 2D physics world (Box2D behind it; no Box2D type leaves platform/physics).
// The engine's clock (FrameClock) calls, for each fixed step: the every-physics-step moments,
// then Step(), then DispatchCallbacks(). Contacts and trigger overlaps found during Step() are
// buffered and handed to the components only in DispatchCallbacks(), so callbacks may create,
// enable or destroy bodies and colliders.
//
// What the components of an object receive (every active and enabled component of it):
//  - OnCollisionEnter: once when one of its solid colliders starts touching another solid
//    collider, with the other collider and its object. A pair that separates and touches again
//    is new again.
//  - OnTriggerStay: every step while a trigger overlaps another collider, sleeping bodies
//    included. The trigger's object gets the other collider; the other object gets the trigger.
//  - OnTriggerExit: once when the pair stops overlapping, also when one side's collider or body
//    is disabled or its object deactivated. A collider that is destroyed takes its pairs with it
//    silently: neither side hears of it.
// Within one dispatch: exits caused by disabling since the previous step come first, then the
// first contacts, the stays, and the exits of this step. Of the two sides of a pair, the collider
// whose fixtures were built first (enabled first) hears first, and the pairs that one disabling
// ends are reported in that order too; nothing here follows memory addresses, so a run repeats
// in any process. A collider made of several fixtures counts as one collider throughout.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Metres per second squared; (0, -9.81) unless set. Setting it wakes every body.
  Vec2 Gravity() const;
  void Gravity(Vec2 gravity);
  int VelocityIterations() const { return velocityIterations_; }
  int PositionIterations() const { return positionIterations_; }
  void Iterations(int velocity, int position) {
    velocityIterations_ = velocity;
    positionIterations_ = position;
  }

  // Moves bodies whose objects were moved from outside, runs one Box2D step, writes the simulated
  // poses of the bodies that moved back to the objects and records the contacts and overlaps of
  // the step.
  void Step(float dt);
  // First contacts (both objects), trigger stay for every overlapping pair, trigger exits.
  void DispatchCallbacks();
  // Simulated bodies, including the static ones made for colliders on objects without a body.
  int BodyCount() const;

  // For benchmarks: while on, the time spent inside Box2D's own step adds up, so that a run can
  // tell the solver's share from the rest of the frame. Off unless asked for.
  void MeasureSolverTime(bool on) { measureSolverTime_ = on; }
  std::int64_t SolverNanoseconds() const { return solverNanoseconds_; }

  // Used by PhysicsBody and PolygonCollider.
  struct Impl;
  Impl& GetImpl() { return *impl_; }

 private:
  Engine& engine_;
  std::unique_ptr<Impl> impl_;
  int velocityIterations_ = 8;
  int positionIterations_ = 3;
  bool measureSolverTime_ = false;
  std::int64_t solverNanoseconds_ = 0;
};

// For platform/physics only: ties a simulated body to the object whose pose it carries.
struct PhysicsBodyLink {
  SceneObject* object = nullptr;
  b2Body* body = nullptr;
  unsigned syncedVersion = 0;  // the object's TransformVersion() the body last agreed with
  std::size_t index = 0;       // place in the world's list of links
};

}  // namespace zabo
