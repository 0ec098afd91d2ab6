#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace zabo {

class Component;
class Engine;
struct Time;

// The objects of the loaded scenes and their lifetimes: creation, templates and their copies,
// persistence across scene loads, destruction at the end of the frame, finding, and the walk of
// the components' moments (the order of the moments is in Component.h). Engine forwards its
// object members here; a scene load (SceneLoader) brackets its build with BeginBuild and
// BringBuiltToLife.
class ObjectTree {
 public:
  // `time` is the engine's clock, read for delayed destruction.
  ObjectTree(Engine& engine, const Time& time);
  ObjectTree(const ObjectTree&) = delete;
  ObjectTree& operator=(const ObjectTree&) = delete;

  // New objects belong to the active scene unless marked persistent.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // A template is kept outside every scene: never active, never found, copied by Instantiate.
  // A scene's templates go with the scene; project templates (for resources) live for the run.
  enum class TemplateScope { Scene, Project };
  SceneObject& CreateTemplate(std::string name, TemplateScope scope = TemplateScope::Scene);
  // Copies `original` with its children and components; the copy is placed at `position` (world)
  // unrotated, or keeps the original's transform in the second form.
  SceneObject& Instantiate(const SceneObject& original, Vec3 position, float rotation = 0,
                           SceneObject* parent = nullptr);
  SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
  // Destroyed at the end of this frame, or once `delay` seconds of scaled time have passed.
  void Destroy(SceneObject& object, float delay = 0);
  void Destroy(Component& component);
  void DontDestroyOnLoad(SceneObject& object);

  // Finding: active objects of the loaded scenes (the active scene, then persistent objects).
  SceneObject* Find(std::string_view name) const;
  SceneObject* FindWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    VisitActive([&](SceneObject& o) {
      for (auto& c : o.Components())
        if (!c->IsDestroyed())
          if (auto* t = dynamic_cast<T*>(c.get())) {
            found = t;
            return true;
          }
      return false;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> found;
    VisitActive([&](SceneObject& o) {
      for (auto& c : o.Components())
        if (!c->IsDestroyed())
          if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
      return false;
    });
    return found;
  }
  // Every live object of the loaded scenes, active or not, parents before children.
  void ForEachObject(const std::function<void(SceneObject&)>& visit) const;

  // The moments of a frame, for the engine's frame and the physics steps.
  void StartEnabled();  // first-frame moments of the components enabled since the last frame
  void FixedUpdate();
  void Update();
  // What was destroyed during the frame, and what is due of the delayed destructions.
  void DestroyMarked();

  // A scene load: the old scene goes, the new one is built with its creation moments held back
  // until its container is in place, then injected and brought to life all at once.
  void DestroyScene();
  void BeginBuild();
  void EndBuild();
  void BringBuiltToLife();

  // The end of the run: the application quit moments, then destruction of every object.
  void QuitAll();
  void DestroyAll();
  void DropTemplates();

 private:
  // Reached only by the object and the component whose state changes.
  friend class SceneObject;
  friend class Component;
  void Attach(SceneObject& object, std::shared_ptr<Component> component);
  void Adopt(SceneObject& object, SceneObject* parent, std::shared_ptr<SceneObject> owned);
  // Brings every component of the subtree in line with its object's active state.
  void RefreshActivation(SceneObject& object);
  void Refresh(Component& component);

  void DestroyNow(SceneObject& object);
  void RemoveFromOwner(SceneObject& object);
  SceneObject& InstantiateDetached(const SceneObject& original, SceneObject* parent);
  void BringToLife(SceneObject& object);
  std::shared_ptr<SceneObject> CopyTree(const SceneObject& original, ObjectRemap& remap);
  void InjectTree(SceneObject& object);
  bool VisitActive(const std::function<bool(SceneObject&)>& visit) const;
  template <class F>
  void Each(F&& moment);

  Engine& engine_;
  const Time& time_;
  std::vector<std::shared_ptr<SceneObject>> roots_;       // the active scene's root objects
  std::vector<std::shared_ptr<SceneObject>> persistent_;  // survive scene loads
  std::vector<Ref<SceneObject>> madePersistentInBuild_;   // by the scene build under way
  std::vector<std::shared_ptr<SceneObject>> sceneTemplates_;
  std::vector<std::shared_ptr<SceneObject>> projectTemplates_;
  std::vector<Component*> components_;  // live components in creation order, for the moments
  std::vector<Component*> startQueue_;
  std::vector<Ref<SceneObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  struct Delayed {
    Ref<SceneObject> object;
    double dueTime;
  };
  std::vector<Delayed> delayed_;
  std::vector<std::shared_ptr<void>> graveyard_;  // destroyed this frame, freed after cleanup
  bool building_ = false;  // while scene data is built, creation moments wait for injection
};

}  // namespace zabo
