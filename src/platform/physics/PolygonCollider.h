#pragma once

#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/physics/PhysicsWorld.h"

class b2Fixture;

namespace zabo {

class PhysicsBody;

struct PolygonColliderDef {
  // The outline in the object's local units, counter-clockwise or clockwise, any number of
  // vertices; it is split into convex pieces of at most 8 vertices, one fixture each.
  std::vector<Vec2> outline;
  bool enabled = true;  // the component's initial Enabled flag
  bool isTrigger = false;
  float friction = 0.4f;
  float restitution = 0.1f;
};

// A polygon collider on the object of a PhysicsBody (a collider without a body gets a static
// one). However many fixtures it is made of, it counts as one collider for the callbacks: first
// contact when its first fixture starts touching the other collider, trigger exit when its last
// fixture stops overlapping it. The component's Enabled flag is the collider's: a disabled
// collider has no fixtures and collides with nothing.
//
// The outline is scaled by the object's LossyScale() when the fixtures are built (on enabling);
// a later change of scale shows after the collider is disabled and enabled again. An outline
// that cannot be simulated (no area, crossing itself) logs an error and leaves the collider
// without fixtures. If the object's PhysicsBody is removed, its colliders stay without fixtures
// until they are enabled again.
class PolygonCollider : public Component {
  ZABO_COMPONENT(PolygonCollider)
 public:
  PolygonCollider() = default;
  explicit PolygonCollider(PolygonColliderDef def) : def_(std::move(def)) { Enabled(def_.enabled); }
  PolygonCollider(const PolygonCollider& other) : Component(other), def_(other.def_) {}
  ~PolygonCollider() override;

  bool IsTrigger() const { return def_.isTrigger; }
  const std::vector<Vec2>& Outline() const { return def_.outline; }
  const PolygonColliderDef& Def() const { return def_; }
  int FixtureCount() const { return static_cast<int>(fixtures_.size()); }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class PhysicsBody;
  friend struct ColliderPair;
  friend struct ColliderPairHash;
  void Build();
  // With `notify`, overlaps it leaves are reported as exits (disabling, not freeing).
  void Release(bool notify);

  PolygonColliderDef def_;
  std::vector<b2Fixture*> fixtures_;
  PhysicsWorld::Impl* world_ = nullptr;
  PhysicsBody* host_ = nullptr;  // the body the fixtures are on, or null for an own static one
  b2Body* ownBody_ = nullptr;    // static body for an object without a PhysicsBody
  PhysicsBodyLink ownLink_;
  bool wanted_ = false;  // between OnEnable and OnDisable
  unsigned epoch_ = 0;   // rises whenever the fixtures go, so stale events are dropped
  // Given by the world each time the fixtures are built: orders the collider's pairs.
  std::uint64_t serial_ = 0;
};

}  // namespace zabo
