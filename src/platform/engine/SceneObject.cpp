/*
 * Derives world pose and activation by walking up the parent chain on each call, with nothing
 * cached. The world position setter undoes the getter's steps in reverse order. Position and
 * rotation setters raise transformVersion_, while physics writes leave it as it was. Changes of
 * parent, components and activation are passed on to the engine's ObjectTree.
 */
#include "platform/engine/SceneObject.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"

namespace zabo {
namespace {

Vec3 Rotate(Vec3 v, float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

// The destroyed flag is tested on this object alone; an inactive or template object anywhere up
// the chain also gives false.
bool SceneObject::ActiveInHierarchy() const {
  if (destroyed_) return false;
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->active_ || o->isTemplate_) return false;
  return true;
}

bool SceneObject::InTemplate() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (o->isTemplate_) return true;
  return false;
}

void SceneObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  engine_->Objects().RefreshActivation(*this);
}

void SceneObject::LocalPosition(Vec3 p) {
  position_ = p;
  ++transformVersion_;
}

Vec3 SceneObject::Position() const {
  if (!parent_) return position_;
  const Vec3 s = parent_->LossyScale();
  // With a parent at (10, 0), turned 90 degrees and scaled by 2, local (1, 0) is scaled to (2, 0),
  // turned to (0, 2) and ends at (10, 2).
  const Vec3 scaled{position_.x * s.x, position_.y * s.y, position_.z * s.z};
  return parent_->Position() + Rotate(scaled, parent_->Rotation());
}

void SceneObject::Position(Vec3 p) {
  if (parent_) {
    const Vec3 s = parent_->LossyScale();
    const Vec3 local = Rotate(p - parent_->Position(), -parent_->Rotation());
    // An axis that the parent scales to 0 has no inverse, so its local coordinate becomes 0.
    p = {s.x != 0 ? local.x / s.x : 0, s.y != 0 ? local.y / s.y : 0, s.z != 0 ? local.z / s.z : 0};
  }
  LocalPosition(p);
}

float SceneObject::Rotation() const {
  return parent_ ? parent_->Rotation() + rotation_ : rotation_;
}

void SceneObject::LocalRotation(float degrees) {
  rotation_ = degrees;
  ++transformVersion_;
}

void SceneObject::SetPoseFromPhysics(Vec3 position, float degrees) {
  // Physics bodies live on root objects, so world and local coincide here.
  const unsigned version = transformVersion_;
  // This raises the version through LocalPosition; restoring it below keeps the body from taking
  // its own result for an outside move.
  Position(position);
  rotation_ = parent_ ? degrees - parent_->Rotation() : degrees;
  transformVersion_ = version;
}

Vec3 SceneObject::LossyScale() const {
  if (!parent_) return scale_;
  const Vec3 p = parent_->LossyScale();
  return {scale_.x * p.x, scale_.y * p.y, scale_.z * p.z};
}

void SceneObject::SetParent(SceneObject* parent) {
  engine_->Objects().Adopt(*this, parent, nullptr);
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (auto& c : children_)
    if (!c->destroyed_ && c->name_ == name) return c.get();
  return nullptr;
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
  engine_->Objects().Attach(*this, std::move(component));
}

}  // namespace zabo
