#pragma once

#include "platform/engine/Component.h"

namespace zabo {

class PolygonCollider;

// Calls the protected moments of components (Component.h lists them and their order) on behalf
// of the object tree, which runs the lifecycle, and of the physics world, which delivers the
// callbacks of each step. The moments stay protected so that game code cannot call them itself.
class MomentDispatch {
 public:
  static void Create(Component& c) { c.OnCreate(); }
  static void Enable(Component& c) { c.OnEnable(); }
  static void Disable(Component& c) { c.OnDisable(); }
  static void Start(Component& c) { c.OnStart(); }
  static void FixedUpdate(Component& c) { c.OnFixedUpdate(); }
  static void Update(Component& c) { c.OnUpdate(); }
  static void Destroy(Component& c) { c.OnDestroy(); }
  static void Quit(Component& c) { c.OnApplicationQuit(); }
  static void CollisionEnter(Component& c, const Collision& collision) {
    c.OnCollisionEnter(collision);
  }
  static void TriggerStay(Component& c, PolygonCollider& other) { c.OnTriggerStay(other); }
  static void TriggerExit(Component& c, PolygonCollider& other) { c.OnTriggerExit(other); }
};

}  // namespace zabo
