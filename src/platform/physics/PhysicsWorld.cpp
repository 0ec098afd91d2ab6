#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include "platform/Engine.h"

namespace zabo {

struct PhysicsWorld::Impl {
  b2World world{b2Vec2(0, -9.81f)};
};

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::Gravity() const {
  const b2Vec2 g = impl_->world.GetGravity();
  return {g.x, g.y};
}
void PhysicsWorld::Gravity(Vec2 gravity) { impl_->world.SetGravity(b2Vec2(gravity.x, gravity.y)); }

void PhysicsWorld::Step(float dt) {
  (void)engine_;
  impl_->world.Step(dt, velocityIterations_, positionIterations_);
}

void PhysicsWorld::DispatchCallbacks() {}

int PhysicsWorld::BodyCount() const { return impl_->world.GetBodyCount(); }

}  // namespace zabo
