#include "platform/physics/PhysicsBody.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/PolygonCollider.h"

namespace zabo {

PhysicsBody::~PhysicsBody() {
  Release(false);
}

void PhysicsBody::OnCreate() {
  world_ = &GetEngine().Physics().GetImpl();
  SceneObject& object = Object();
  const Vec3 p = object.Position();
  b2BodyDef def;
  def.type = def_.dynamic ? b2_dynamicBody : b2_kinematicBody;
  def.position.Set(p.x, p.y);
  def.angle = object.Rotation() * std::numbers::pi_v<float> / 180.0f;
  def.linearDamping = def_.linearDamping;
  def.angularDamping = def_.angularDamping;
  def.gravityScale = def_.gravityScale;
  def.bullet = def_.bullet;
  def.fixedRotation = def_.fixedRotation;
  def.enabled = false;  // OnEnable follows at once
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&link_);
  body_ = world_->world.CreateBody(&def);
  link_.object = &object;
  link_.body = body_;
  link_.syncedVersion = object.TransformVersion();
  world_->AddLink(link_);

  // Colliders enabled before the body existed (listed before it, or added to the object when it
  // had no body and so built on a static body of their own) move onto it.
  const auto& components = object.Components();
  for (std::size_t i = 0; i < components.size(); ++i)
    if (auto* collider = dynamic_cast<PolygonCollider*>(components[i].get()))
      if (collider->wanted_) collider->Build();
  ApplyMass();
}

void PhysicsBody::OnEnable() {
  if (body_) body_->SetEnabled(true);
}

// Box2D ends the body's contacts here, so its trigger overlaps end with exits as usual.
void PhysicsBody::OnDisable() {
  if (body_) body_->SetEnabled(false);
}

void PhysicsBody::OnDestroy() {
  Release(true);
}

void PhysicsBody::Release(bool notify) {
  if (!body_) return;
  for (PolygonCollider* collider : std::vector(colliders_)) collider->Release(notify);
  colliders_.clear();
  world_->RemoveLink(link_);
  world_->world.DestroyBody(body_);
  body_ = nullptr;
}

void PhysicsBody::Dynamic(bool dynamic) {
  def_.dynamic = dynamic;
  if (!body_) return;
  const b2BodyType type = dynamic ? b2_dynamicBody : b2_kinematicBody;
  if (body_->GetType() == type) return;
  body_->SetType(type);
  ApplyMass();
}

void PhysicsBody::Mass(float mass) {
  if (!std::isfinite(mass) || mass <= 0)
    throw std::invalid_argument("A body's mass must be positive, not " + std::to_string(mass));
  def_.mass = mass;
  ApplyMass();
}

void PhysicsBody::RefreshMass() {
  ApplyMass();
}

void PhysicsBody::ApplyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Box2D's own mass comes from the fixtures' area at density 1: keep its centre and the shape
  // of its inertia, and scale both mass and inertia to the set mass.
  body_->ResetMassData();
  b2MassData data;
  body_->GetMassData(&data);
  const float centre = b2Dot(data.center, data.center);
  const float inertiaAtCentre = data.I - data.mass * centre;
  const float scaled = data.mass > 0 ? inertiaAtCentre * (def_.mass / data.mass) : 0;
  data.mass = def_.mass;
  data.I = scaled > 0 ? scaled + def_.mass * centre : 0;
  body_->SetMassData(&data);
}

Vec2 PhysicsBody::Velocity() const {
  if (!body_) return {};
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void PhysicsBody::Velocity(Vec2 v) {
  if (body_) body_->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float PhysicsBody::AngularVelocity() const {
  return body_ ? body_->GetAngularVelocity() : 0;
}

void PhysicsBody::AddImpulse(Vec2 impulse) {
  if (body_) body_->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
}

// The object is the truth: after a step it carries the body's pose, and a move from outside
// is where the body goes before the next one.
Vec2 PhysicsBody::WorldPosition() const {
  return Object().Position().XY();
}

bool PhysicsBody::Awake() const {
  return body_ && body_->IsAwake();
}

std::vector<PolygonCollider*> PhysicsBody::TouchingColliders() const {
  std::vector<PolygonCollider*> touching;
  if (!body_) return touching;
  for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) {
    b2Contact& contact = *edge->contact;
    if (!contact.IsTouching() || !contact.IsEnabled()) continue;
    b2Fixture* other =
        contact.GetFixtureA()->GetBody() == body_ ? contact.GetFixtureB() : contact.GetFixtureA();
    if (contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor()) continue;
    auto* collider = reinterpret_cast<PolygonCollider*>(other->GetUserData().pointer);
    if (collider && std::find(touching.begin(), touching.end(), collider) == touching.end())
      touching.push_back(collider);
  }
  return touching;
}

}  // namespace zabo
