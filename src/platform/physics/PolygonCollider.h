#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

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
  void Build();
  void Release();
  PolygonColliderDef def_;
  std::vector<b2Fixture*> fixtures_;
};

}  // namespace zabo
