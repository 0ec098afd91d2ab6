#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Ref.h"

namespace zabo {

class Container;
class Engine;
class PolygonCollider;
class SceneObject;
class ObjectRemap;
class Task;

// What a component learns when its collider starts touching another one.
struct Collision {
  PolygonCollider* collider = nullptr;  // the other collider
  SceneObject* object = nullptr;        // the other collider's object
};

// A behaviour attached to a SceneObject. The engine calls the moments below; none of them needs
// to call the base version.
//
// Order and rules:
//  1. OnCreate      once, when the object is first active in the hierarchy (at once for an active
//                   object, else on its first activation). In a scene load, after injection.
//  2. OnEnable      after OnCreate, and again each time the component becomes active and enabled.
//  3. OnStart       once, in the first-frame phase of the frame after it was first enabled, before
//                   its first OnFixedUpdate and OnUpdate.
//  4. OnFixedUpdate every physics step (0.02 s of scaled time), then the step's physics callbacks:
//                   OnCollisionEnter, OnTriggerStay, OnTriggerExit.
//  5. OnUpdate      every frame.
//  6. OnDisable     when it stops being active and enabled (also just before destruction).
//  7. OnDestroy     once, at the end of the frame in which it (or its object) was destroyed, only
//  if
//                   OnCreate ran. Children are destroyed before their parent.
//  8. OnApplicationQuit  once at quit, before the final destruction of everything.
// An exception escaping a moment is logged as an error and ends that moment only.
class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  Component(const Component&);
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& Object() const { return *object_; }
  Engine& GetEngine() const;

  bool Enabled() const { return enabled_; }
  void Enabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyed_; }

  // Starts a frame-driven task owned by this component: it ends when the component is destroyed.
  void StartTask(Task task);

  virtual std::string_view TypeName() const = 0;
  // A copy for Instantiate; links inside the copied hierarchy are remapped afterwards.
  virtual std::shared_ptr<Component> Clone() const = 0;
  // Points links to objects inside a copied template at their copies.
  virtual void RemapLinks(const ObjectRemap&) {}
  // Injection: components that take services override this and call their Construct(...).
  virtual void Inject(Container&) {}

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnTriggerStay(PolygonCollider&) {}
  virtual void OnTriggerExit(PolygonCollider&) {}

 private:
  friend class ObjectTree;      // runs the lifecycle
  friend class MomentDispatch;  // calls the moments for the object tree and the physics world

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enabledState_ = false;  // whether OnEnable ran last (and OnDisable not since)
  bool destroyed_ = false;
  bool destroyQueued_ = false;
};

// Declares the type name and the copy of a component class; put it in the class body.
#define ZABO_COMPONENT(ClassName)                                \
 public:                                                         \
  static constexpr std::string_view StaticTypeName = #ClassName; \
  std::string_view TypeName() const override {                   \
    return StaticTypeName;                                       \
  }                                                              \
  std::shared_ptr<::zabo::Component> Clone() const override {    \
    return std::make_shared<ClassName>(*this);                   \
  }                                                              \
                                                                 \
 private:

}  // namespace zabo
