/*
 * Turns the outline in def_ into Box2D fixtures when the component is enabled and takes them away
 * when it is disabled or destroyed. Build scales and splits the outline, then hangs one fixture
 * per piece on the PhysicsBody's body or on a static body of its own; Release undoes that. Build
 * starts with Release, so a rebuild never doubles the fixtures.
 */
#include "platform/physics/PolygonCollider.h"

#include <algorithm>
#include <numbers>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/ConvexSplit.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace zabo {

PolygonCollider::~PolygonCollider() {
  Release(false);
}

void PolygonCollider::OnCreate() {}

void PolygonCollider::OnEnable() {
  wanted_ = true;
  Build();
}

void PolygonCollider::OnDisable() {
  wanted_ = false;
  Release(true);
}

void PolygonCollider::OnDestroy() {
  wanted_ = false;
  Release(false);
}

void PolygonCollider::Build() {
  Release(true);
  if (!wanted_) return;
  SceneObject& object = Object();
  world_ = &GetEngine().Physics().GetImpl();
  PhysicsBody* host = object.GetComponent<PhysicsBody>();
  if (host && !host->body_) return;  // the body builds its colliders when it is created

  const Vec3 scale = object.LossyScale();
  std::vector<Vec2> outline;
  outline.reserve(def_.outline.size());
  // Scaled before the split, so that minEdge is measured at the size Box2D gets: a point (2, 1) at
  // scale (3, 2) becomes (6, 2).
  for (Vec2 v : def_.outline) outline.push_back({v.x * scale.x, v.y * scale.y});
  ConvexSplitLimits limits;
  limits.maxVertices = b2_maxPolygonVertices;
  limits.minEdge = b2_linearSlop;
  const ConvexSplit split = SplitIntoConvexPieces(outline, limits);
  if (!split.error.empty())
    Log::Error("PolygonCollider on \"" + object.Name() + "\": " + split.error);
  // Leaves before a static body is made, so an outline without pieces gives Release nothing to
  // undo.
  if (split.pieces.empty()) return;

  b2Body* body;
  if (host) {
    body = host->body_;
  } else {
    const Vec3 p = object.Position();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(p.x, p.y);
    def.angle = object.Rotation() * std::numbers::pi_v<float> / 180.0f;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&ownLink_);
    ownBody_ = world_->world.CreateBody(&def);
    ownLink_.object = &object;
    ownLink_.body = ownBody_;
    ownLink_.syncedVersion = object.TransformVersion();
    world_->AddLink(ownLink_);
    body = ownBody_;
  }

  serial_ = ++world_->lastColliderSerial;
  b2FixtureDef fixture;
  fixture.friction = def_.friction;
  fixture.restitution = def_.restitution;
  fixture.isSensor = def_.isTrigger;
  fixture.density = def_.isTrigger ? 0.0f : 1.0f;  // a trigger adds nothing to the body's mass
  fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  b2Vec2 points[b2_maxPolygonVertices];
  for (const auto& piece : split.pieces) {
    // Stays within points only because limits.maxVertices capped the pieces at
    // b2_maxPolygonVertices.
    for (std::size_t i = 0; i < piece.size(); ++i) points[i].Set(piece[i].x, piece[i].y);
    b2PolygonShape shape;
    shape.Set(points, static_cast<int32>(piece.size()));
    fixture.shape = &shape;
    fixtures_.push_back(body->CreateFixture(&fixture));
  }
  if (host) {
    host_ = host;
    host->colliders_.push_back(this);
    // Comes after the loop because Box2D recomputes the body's mass as each fixture with density
    // is added.
    host->ApplyMass();
  }
}

void PolygonCollider::Release(bool notify) {
  // Nothing is built or it is already gone: disabling, destroying and the destructor can follow
  // one another, and world_ may still be null here.
  if (fixtures_.empty() && !ownBody_) return;
  ++epoch_;
  // The pairs go first, so that the ends of contact Box2D reports while the fixtures are
  // destroyed find nothing left to count.
  world_->ForgetCollider(*this, notify);
  if (ownBody_) {
    world_->RemoveLink(ownLink_);
    // Box2D destroys a body's fixtures with it, so fixtures_ needs only clearing.
    world_->world.DestroyBody(ownBody_);
    ownBody_ = nullptr;
  } else if (host_) {
    for (b2Fixture* f : fixtures_) host_->body_->DestroyFixture(f);
    std::erase(host_->colliders_, this);
    host_->ApplyMass();
  }
  fixtures_.clear();
  host_ = nullptr;
}

}  // namespace zabo
