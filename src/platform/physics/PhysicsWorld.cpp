#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <chrono>
#include <numbers>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/MomentDispatch.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace zabo {
namespace {

constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

PolygonCollider* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<PolygonCollider*>(fixture->GetUserData().pointer);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The Box2D side
// ---------------------------------------------------------------------------------------------

PhysicsWorld::Impl::Impl() : world(b2Vec2(0, -9.81f)) {
  world.SetContactListener(this);
}

PhysicsWorld::Impl::~Impl() = default;

void PhysicsWorld::Impl::BeginContact(b2Contact* contact) {
  PolygonCollider* x = ColliderOf(contact->GetFixtureA());
  PolygonCollider* y = ColliderOf(contact->GetFixtureB());
  if (!x || !y || x == y) return;
  const ColliderPair key = ColliderPair::Of(x, y);
  auto [it, inserted] = pairs.try_emplace(key);
  PairState& state = it->second;
  if (inserted) state.trigger = x->IsTrigger() || y->IsTrigger();
  if (++state.fixtures == 1 && !state.queued) {
    state.queued = true;
    changed.push_back(key);
  }
}

void PhysicsWorld::Impl::EndContact(b2Contact* contact) {
  PolygonCollider* x = ColliderOf(contact->GetFixtureA());
  PolygonCollider* y = ColliderOf(contact->GetFixtureB());
  if (!x || !y) return;
  const ColliderPair key = ColliderPair::Of(x, y);
  auto it = pairs.find(key);
  if (it == pairs.end()) return;  // its collider is going away and has dropped it already
  PairState& state = it->second;
  if (--state.fixtures == 0 && !state.queued) {
    state.queued = true;
    changed.push_back(key);
  }
}

void PhysicsWorld::Impl::AddLink(PhysicsBodyLink& link) {
  link.index = links.size();
  links.push_back(&link);
}

void PhysicsWorld::Impl::RemoveLink(PhysicsBodyLink& link) {
  if (link.index >= links.size() || links[link.index] != &link) return;
  links[link.index] = links.back();
  links[link.index]->index = link.index;
  links.pop_back();
}

void PhysicsWorld::Impl::RemoveOverlap(PairState& state) {
  const std::size_t i = state.overlapIndex;
  if (i + 1 != overlaps.size()) {
    overlaps[i] = overlaps.back();
    pairs.find(overlaps[i])->second.overlapIndex = i;
  }
  overlaps.pop_back();
}

void PhysicsWorld::Impl::ForgetCollider(PolygonCollider& collider, bool notify) {
  // Rare (a piece merges or a collider is switched off) and the pair table is small: a scan
  // costs less than keeping a per-collider index up to date on every contact. The pairs found
  // are taken in the order of their serials, not the table's, since the exits and the list of
  // overlaps follow it.
  forgotten.clear();
  for (const auto& [pair, state] : pairs)
    if (pair.Has(&collider)) forgotten.push_back(pair);
  std::sort(forgotten.begin(), forgotten.end(), [](const ColliderPair& x, const ColliderPair& y) {
    return std::pair(x.a->serial_, x.b->serial_) < std::pair(y.a->serial_, y.b->serial_);
  });
  for (const ColliderPair& pair : forgotten) {
    auto it = pairs.find(pair);
    PairState& state = it->second;
    if (state.active && state.trigger) {
      RemoveOverlap(state);
      if (notify) disabledExits.push_back({Ref<PolygonCollider>(pair.a), Ref(pair.b)});
    }
    pairs.erase(it);
  }
  std::erase_if(changed, [&](const ColliderPair& p) { return p.Has(&collider); });
}

// ---------------------------------------------------------------------------------------------
// The world
// ---------------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::Gravity() const {
  const b2Vec2 g = impl_->world.GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::Gravity(Vec2 gravity) {
  impl_->world.SetGravity(b2Vec2(gravity.x, gravity.y));
  // Box2D leaves sleeping bodies asleep under a new gravity; a game that tilts it wants them on.
  for (b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext())
    if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

void PhysicsWorld::Step(float dt) {
  (void)engine_;
  Impl& impl = *impl_;
  for (PhysicsBodyLink* link : impl.links) {
    const SceneObject& object = *link->object;
    if (object.TransformVersion() == link->syncedVersion) continue;
    link->syncedVersion = object.TransformVersion();
    const Vec3 p = object.Position();
    link->body->SetTransform(b2Vec2(p.x, p.y), object.Rotation() / kDegreesPerRadian);
    if (link->body->GetType() != b2_staticBody) link->body->SetAwake(true);
  }

  if (measureSolverTime_) {
    const auto start = std::chrono::steady_clock::now();
    impl.world.Step(dt, velocityIterations_, positionIterations_);
    solverNanoseconds_ += std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::steady_clock::now() - start)
                              .count();
  } else {
    impl.world.Step(dt, velocityIterations_, positionIterations_);
  }

  // Sleeping bodies have not moved: skipping them keeps a settled pile cheap.
  for (PhysicsBodyLink* link : impl.links) {
    const b2Body& body = *link->body;
    if (body.GetType() == b2_staticBody || !body.IsAwake() || !body.IsEnabled()) continue;
    const b2Vec2 p = body.GetPosition();
    SceneObject& object = *link->object;
    object.SetPoseFromPhysics(Vec3{p.x, p.y, object.Position().z},
                              body.GetAngle() * kDegreesPerRadian);
  }
}

void PhysicsWorld::DispatchCallbacks() {
  Impl& impl = *impl_;
  auto snapshot = [](const ColliderPair& p) {
    return Impl::Snapshot{p.a, p.a->epoch_, p.b, p.b->epoch_};
  };

  // What changed since the last dispatch, turned into events; the lists are copies, so that the
  // callbacks may enable, disable, create and destroy colliders while they run.
  impl.enters.clear();
  impl.exits.clear();
  for (const ColliderPair& key : impl.changed) {
    auto it = impl.pairs.find(key);
    if (it == impl.pairs.end()) continue;
    PairState& state = it->second;
    state.queued = false;
    if (state.fixtures > 0 && !state.active) {
      state.active = true;
      if (state.trigger) {
        state.overlapIndex = impl.overlaps.size();
        impl.overlaps.push_back(key);
      } else {
        impl.enters.push_back(snapshot(key));
      }
    } else if (state.fixtures == 0) {
      if (state.active && state.trigger) {
        impl.RemoveOverlap(state);
        impl.exits.push_back(snapshot(key));
      }
      impl.pairs.erase(it);
    }
  }
  impl.changed.clear();
  impl.stays.clear();
  for (const ColliderPair& key : impl.overlaps) impl.stays.push_back(snapshot(key));
  impl.earlyExits.clear();
  impl.earlyExits.swap(impl.disabledExits);

  // Every active and enabled component of the object hears of it. A component added by a
  // callback may see the rest of this dispatch; none is removed before the end of the frame.
  auto tell = [](SceneObject& object, auto&& call) {
    const auto& components = object.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
      Component* c = components[i].get();
      if (!c->IsActiveAndEnabled()) continue;
      Engine::Guard(c->TypeName(), [&] { call(*c); });
    }
  };
  // A collider whose fixtures went during this dispatch (disabled, destroyed, rebuilt) has a new
  // epoch: its remaining events are stale.
  auto live = [](const Impl::Snapshot& s) {
    return s.a->epoch_ == s.epochA && s.b->epoch_ == s.epochB;
  };
  auto exitBoth = [&](PolygonCollider& a, PolygonCollider& b) {
    tell(a.Object(), [&](Component& c) { MomentDispatch::TriggerExit(c, b); });
    tell(b.Object(), [&](Component& c) { MomentDispatch::TriggerExit(c, a); });
  };

  for (const Impl::Exit& e : impl.earlyExits)
    if (PolygonCollider* a = e.a.Get())
      if (PolygonCollider* b = e.b.Get()) exitBoth(*a, *b);
  for (const Impl::Snapshot& s : impl.enters) {
    if (!live(s)) continue;
    tell(s.a->Object(), [&](Component& c) {
      MomentDispatch::CollisionEnter(c, {s.b, &s.b->Object()});
    });
    if (!live(s)) continue;
    tell(s.b->Object(), [&](Component& c) {
      MomentDispatch::CollisionEnter(c, {s.a, &s.a->Object()});
    });
  }
  for (const Impl::Snapshot& s : impl.stays) {
    if (!live(s)) continue;
    tell(s.a->Object(), [&](Component& c) { MomentDispatch::TriggerStay(c, *s.b); });
    if (!live(s)) continue;
    tell(s.b->Object(), [&](Component& c) { MomentDispatch::TriggerStay(c, *s.a); });
  }
  for (const Impl::Snapshot& s : impl.exits)
    if (live(s)) exitBoth(*s.a, *s.b);
}

int PhysicsWorld::BodyCount() const {
  return impl_->world.GetBodyCount();
}

}  // namespace zabo
