#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/physics/PhysicsWorld.h"

class b2Body;

namespace zabo {

class PolygonCollider;

// Settings of a body, as a template sets them up.
struct PhysicsBodyDef {
  bool dynamic = true;  // false: kinematic, stays where it is put
  float mass = 1;       // kilograms, independent of the collider's area
  float linearDamping = 0;
  float angularDamping = 0.05f;
  float gravityScale = 1;
  bool bullet = false;  // continuous collision against other dynamic bodies
  bool fixedRotation = false;
};

// A 2D rigid body on a root object. The simulated body exists from the component's creation to
// its destruction; its pose is written back to the object after every step in which it moved,
// and a position or rotation set on the object from outside moves the body there (and wakes it)
// before the next step. A body that is not dynamic is kinematic: it stays where it is put and
// is moved only through its object, like a template copy waiting to be dropped.
//
// The mass is the body's own setting, not the colliders' area: the colliders decide the centre of
// mass and the shape of the inertia, which is scaled to the mass. A copy (Instantiate) takes the
// settings only.
class PhysicsBody : public Component {
  ZABO_COMPONENT(PhysicsBody)
 public:
  PhysicsBody() = default;
  explicit PhysicsBody(const PhysicsBodyDef& def) : def_(def) {}
  PhysicsBody(const PhysicsBody& other) : Component(other), def_(other.def_) {}
  ~PhysicsBody() override;

  bool Dynamic() const { return def_.dynamic; }
  void Dynamic(bool dynamic);
  float Mass() const { return def_.mass; }
  // Kilograms; must be positive and finite (std::invalid_argument otherwise).
  void Mass(float mass);
  Vec2 Velocity() const;
  void Velocity(Vec2 v);
  float AngularVelocity() const;
  // An instantaneous impulse at the centre of mass: velocity changes by impulse / mass. Wakes the
  // body; does nothing to a body that is not dynamic or not created yet.
  void AddImpulse(Vec2 impulse);
  Vec2 WorldPosition() const;
  bool Awake() const;
  // The solid colliders of other bodies that touch this body's solid colliders as of the last
  // step, each once, in the order of Box2D's contacts (so the same in every run). A sleeping
  // pile keeps its contacts. The pointers are valid until the world next changes.
  std::vector<PolygonCollider*> TouchingColliders() const;

  const PhysicsBodyDef& Def() const { return def_; }
  b2Body* Box2DBody() const { return body_; }  // for platform/physics only
  // Applies the mass after the colliders changed (keeps the set mass, moves the centre).
  void RefreshMass();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PolygonCollider;
  void Release(bool notify);
  void ApplyMass();

  PhysicsBodyDef def_;
  b2Body* body_ = nullptr;
  PhysicsWorld::Impl* world_ = nullptr;
  PhysicsBodyLink link_;
  std::vector<PolygonCollider*> colliders_;  // whose fixtures are on this body
};

}  // namespace zabo
