#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class Engine;

// An object of a scene: name, tag, active flag, transform and components. Objects are made by the
// Engine (CreateObject, Instantiate) and destroyed through it; hold them as Ref<SceneObject>.
// The position, rotation (degrees about z) and scale are local to the parent.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
 public:
  SceneObject(Engine& engine, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  Engine& GetEngine() const { return *engine_; }
  const std::string& Name() const { return name_; }
  void Name(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void Tag(std::string tag) { tag_ = std::move(tag); }

  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed_; }
  bool IsTemplate() const { return isTemplate_; }
  // This object or one of its parents is a template.
  bool InTemplate() const;

  // Transform.
  Vec3 LocalPosition() const { return position_; }
  void LocalPosition(Vec3 p);
  Vec3 Position() const;  // world position
  void Position(Vec3 p);
  float Rotation() const;  // world rotation in degrees
  float LocalRotation() const { return rotation_; }
  void LocalRotation(float degrees);
  Vec3 LocalScale() const { return scale_; }
  void LocalScale(Vec3 s) { scale_ = s; }
  Vec3 LossyScale() const;
  // Rises whenever the position or rotation is set from outside; a physics body compares it to
  // know when to move its simulated body there.
  unsigned TransformVersion() const { return transformVersion_; }
  // Sets the world position and rotation without counting as a move from outside (physics sync).
  void SetPoseFromPhysics(Vec3 position, float degrees);

  SceneObject* Parent() const { return parent_; }
  // Keeps the local transform; null makes it a root of its scene.
  void SetParent(SceneObject* parent);
  const std::vector<std::shared_ptr<SceneObject>>& Children() const { return children_; }
  SceneObject* FindChild(std::string_view name) const;  // direct children, active or not

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->IsDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const {  // this object first, then children depth-first
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

 private:
  friend class ObjectTree;
  void Attach(std::shared_ptr<Component> component);

  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  bool destroyed_ = false;
  bool destroyQueued_ = false;
  bool persistent_ = false;
  bool isTemplate_ = false;
  unsigned transformVersion_ = 0;
  Vec3 position_{};
  float rotation_ = 0;
  Vec3 scale_{1, 1, 1};
  SceneObject* parent_ = nullptr;
  std::vector<std::shared_ptr<SceneObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

// Maps objects of a template to their copies while Instantiate remaps links.
class ObjectRemap {
 public:
  void Add(const SceneObject* from, SceneObject* to) { map_[from] = to; }
  SceneObject* Find(const SceneObject* from) const {
    auto it = map_.find(from);
    return it == map_.end() ? nullptr : it->second;
  }
  // Points `link` at the copy of its target when the target lies inside the copied hierarchy.
  template <class T>
  void Remap(Ref<T>& link) const {
    T* target = link.Get();
    if (!target) return;
    if constexpr (std::is_base_of_v<SceneObject, T>) {
      if (SceneObject* copy = Find(target)) link = Ref<T>(static_cast<T*>(copy));
    } else {
      SceneObject* copy = Find(&target->Object());
      if (!copy) return;
      const auto& from = target->Object().Components();
      for (std::size_t i = 0; i < from.size() && i < copy->Components().size(); ++i)
        if (from[i].get() == target) {
          link = Ref<T>(static_cast<T*>(copy->Components()[i].get()));
          return;
        }
    }
  }

 private:
  std::unordered_map<const SceneObject*, SceneObject*> map_;
};

}  // namespace zabo
