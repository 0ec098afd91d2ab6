#pragma once

// Inside platform/physics only: the Box2D side of the world.

#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider.h"

namespace zabo {

// Two colliders, the one that entered the world first leading, so that (a, b) and (b, a) are one
// key and the order in which the two hear of their contact is the same in every run: serials
// follow the game's own order of events, where addresses follow the allocator's.
struct ColliderPair {
  PolygonCollider* a = nullptr;
  PolygonCollider* b = nullptr;
  static ColliderPair Of(PolygonCollider* x, PolygonCollider* y) {
    return x->serial_ < y->serial_ ? ColliderPair{x, y} : ColliderPair{y, x};
  }
  bool Has(const PolygonCollider* c) const { return a == c || b == c; }
  friend bool operator==(const ColliderPair&, const ColliderPair&) = default;
};

struct ColliderPairHash {
  std::size_t operator()(const ColliderPair& p) const {
    const std::uint64_t x = p.a->serial_, y = p.b->serial_;
    return std::hash<std::uint64_t>()(x ^ (y + 0x9e3779b97f4a7c15ull + (x << 6) + (x >> 2)));
  }
};

// One collider pair: how many of their fixture pairs touch right now, and what the components
// were last told.
struct PairState {
  int fixtures = 0;
  bool trigger = false;
  bool active = false;           // touching or overlapping as of the last dispatch
  bool queued = false;           // in Impl::changed
  std::size_t overlapIndex = 0;  // in Impl::overlaps while an active trigger pair
};

struct PhysicsWorld::Impl : b2ContactListener {
  Impl();
  ~Impl() override;

  // Box2D calls these inside its step and while fixtures or bodies are destroyed; they only
  // count, so that nothing touches the world while it is locked.
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  void AddLink(PhysicsBodyLink& link);
  void RemoveLink(PhysicsBodyLink& link);
  // Drops every pair of `collider` before its fixtures go. With `notify`, overlaps it was in
  // become exits for the next dispatch (the collider is being disabled, not freed).
  void ForgetCollider(PolygonCollider& collider, bool notify);
  void RemoveOverlap(PairState& state);

  b2World world;
  std::uint64_t lastColliderSerial = 0;
  std::vector<PhysicsBodyLink*> links;
  // Looked up, never walked in its own order: whatever leaves it in a row is sorted first.
  std::unordered_map<ColliderPair, PairState, ColliderPairHash> pairs;
  std::vector<ColliderPair> changed;   // pairs whose fixture count reached or left zero
  std::vector<ColliderPair> overlaps;  // active trigger pairs, for the stays of every step
  struct Exit {
    Ref<PolygonCollider> a, b;
  };
  std::vector<Exit> disabledExits;  // overlaps ended by disabling since the last dispatch

  // Scratch lists of DispatchCallbacks, kept to avoid allocating every step.
  struct Snapshot {
    PolygonCollider* a;
    unsigned epochA;
    PolygonCollider* b;
    unsigned epochB;
  };
  std::vector<Snapshot> enters, stays, exits;
  std::vector<Exit> earlyExits;
  std::vector<ColliderPair> forgotten;  // ForgetCollider's
};

}  // namespace zabo
