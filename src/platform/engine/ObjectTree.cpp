/*
 * Owns the scene objects through shared pointers in the root, persistent and template lists and
 * drives their components through life. New and copied objects enter through Adopt and components
 * through Attach or a copy; both end in Refresh, the one place here that runs OnCreate and
 * OnEnable and queues OnStart. While `building_` is set all of that is held back, and
 * BringBuiltToLife catches up after the build. Destroy only queues: DestroyMarked does the work,
 * and since `components_` and `startQueue_` hold plain pointers, it frees memory only after
 * cleaning both.
 */
#include "platform/engine/ObjectTree.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/MomentDispatch.h"
#include "platform/engine/Time.h"

namespace zabo {

ObjectTree::ObjectTree(Engine& engine, const Time& time) : engine_(engine), time_(time) {}

// ---------------------------------------------------------------------------------------------
// Moments
// ---------------------------------------------------------------------------------------------

template <class F>
void ObjectTree::Each(F&& moment) {
  // Components added during the walk wait for their first-frame moment, so the walk covers only
  // those that exist now; removals happen at the end of the frame, so indices stay valid.
  const std::size_t count = components_.size();
  // By index, not iterator: a moment that adds a component may reallocate the vector.
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    // Asked at each component's turn, so one disabled earlier in this same walk is already
    // skipped.
    if (!c->started_ || !c->IsActiveAndEnabled()) continue;
    // Caught here rather than through Guard: this walk runs for every component every physics
    // step, and a std::function per call shows in the step's cost.
    try {
      moment(*c);
    } catch (...) {
      // Rethrows the current exception inside Guard, so that a failure here takes the same route
      // as one in a guarded moment.
      Engine::Guard(c->TypeName(), [] { throw; });
    }
  }
}

void ObjectTree::StartEnabled() {
  // The queue is taken out first: a component enabled by one of these OnStart calls lands in the
  // fresh queue and starts on the next call.
  auto starting = std::move(startQueue_);
  startQueue_.clear();
  for (Component* c : starting) {
    // Cleared even when the component is skipped below. One that is inactive now leaves the queue
    // and can be queued again when it is next enabled.
    c->startQueued_ = false;
    if (c->destroyed_ || c->started_ || !c->IsActiveAndEnabled()) continue;
    // Set before the call, so that a component toggling itself inside OnStart is not queued a
    // second time.
    c->started_ = true;
    Engine::Guard(c->TypeName(), [c] { MomentDispatch::Start(*c); });
  }
}

void ObjectTree::FixedUpdate() {
  Each([](Component& c) { MomentDispatch::FixedUpdate(c); });
}

void ObjectTree::Update() {
  Each([](Component& c) { MomentDispatch::Update(c); });
}

void ObjectTree::QuitAll() {
  // The size is read anew each turn, so components added by a quit moment are reached too. The
  // test is `created_`, not `started_`: a disabled component that was once created also hears of
  // the quit.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->destroyed_ || !c->created_) continue;
    Engine::Guard(c->TypeName(), [c] { MomentDispatch::Quit(*c); });
  }
}

// ---------------------------------------------------------------------------------------------
// Scene loads and the end of the run
// ---------------------------------------------------------------------------------------------

void ObjectTree::DestroyScene() {
  // Persistent objects stay.
  for (auto& r : std::vector(roots_)) Destroy(*r);
  // Destroy has only queued the roots; this carries it out now, before the next scene is built.
  DestroyMarked();
  sceneTemplates_.clear();
}

void ObjectTree::BeginBuild() {
  // Objects the build makes persistent belong to this load as much as its roots do.
  madePersistentInBuild_.clear();
  building_ = true;
}

void ObjectTree::EndBuild() {
  // Must come before BringBuiltToLife, because Refresh does nothing while the flag is set.
  building_ = false;
}

void ObjectTree::BringBuiltToLife() {
  // A copy, since creation moments may add roots. Those come to life through Adopt and Attach on
  // their own.
  std::vector<std::shared_ptr<SceneObject>> built(roots_);
  // Objects made persistent during the build have left `roots_`, so they are added here. One
  // destroyed since reads as none, and one that now has a parent is no longer a root.
  for (const Ref<SceneObject>& made : std::exchange(madePersistentInBuild_, {}))
    if (SceneObject* object = made.Get(); object && object->persistent_ && !object->parent_)
      built.push_back(object->shared_from_this());
  // Two full passes: every built object is injected before the first OnCreate runs, so a creation
  // moment can use components anywhere in the scene.
  for (auto& r : built) InjectTree(*r);
  for (auto& r : built) RefreshActivation(*r);
}

void ObjectTree::DestroyAll() {
  for (auto& r : std::vector(roots_)) Destroy(*r);
  for (auto& r : std::vector(persistent_)) Destroy(*r);
  DestroyMarked();
}

void ObjectTree::DropTemplates() {
  sceneTemplates_.clear();
  projectTemplates_.clear();
}

// ---------------------------------------------------------------------------------------------
// Objects
// ---------------------------------------------------------------------------------------------

SceneObject& ObjectTree::CreateObject(std::string name, SceneObject* parent) {
  auto object = std::make_shared<SceneObject>(engine_, std::move(name));
  // Taken before the move below empties `object`; from then on the tree owns it.
  SceneObject& ref = *object;
  Adopt(ref, parent, std::move(object));
  return ref;
}

SceneObject& ObjectTree::CreateTemplate(std::string name, TemplateScope scope) {
  auto object = std::make_shared<SceneObject>(engine_, std::move(name));
  // Attach and Refresh leave template parts alone, and DontDestroyOnLoad ignores a template root.
  // It never enters the root lists, so no search reaches it.
  object->isTemplate_ = true;
  SceneObject& ref = *object;
  (scope == TemplateScope::Scene ? sceneTemplates_ : projectTemplates_)
      .push_back(std::move(object));
  return ref;
}

// Copies the subtree recursively and notes each original object with its copy in `remap`. Parent
// and owner links are set directly rather than through Adopt and Attach, so no moment runs on a
// half-made copy. Destroyed parts are left out, and the copy does not inherit the template or
// persistent flag.
std::shared_ptr<SceneObject> ObjectTree::CopyTree(const SceneObject& original, ObjectRemap& remap) {
  auto copy = std::make_shared<SceneObject>(engine_, original.name_);
  remap.Add(&original, copy.get());
  copy->tag_ = original.tag_;
  copy->active_ = original.active_;
  copy->position_ = original.position_;
  copy->rotation_ = original.rotation_;
  copy->scale_ = original.scale_;
  for (auto& c : original.components_) {
    if (c->destroyed_) continue;
    auto clone = c->Clone();
    clone->object_ = copy.get();
    copy->components_.push_back(std::move(clone));
  }
  for (auto& child : original.children_) {
    if (child->destroyed_) continue;
    auto childCopy = CopyTree(*child, remap);
    childCopy->parent_ = copy.get();
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

SceneObject& ObjectTree::InstantiateDetached(const SceneObject& original, SceneObject* parent) {
  ObjectRemap remap;
  auto copy = CopyTree(original, remap);
  SceneObject& ref = *copy;
  // Runs only once the whole tree is copied, because a link may point to an object that is copied
  // later than its holder. Components are listed parents first, which is the order their moments
  // run in.
  std::function<void(SceneObject&)> enlist = [&](SceneObject& o) {
    for (auto& c : o.components_) {
      components_.push_back(c.get());
      c->RemapLinks(remap);
    }
    for (auto& child : o.children_) enlist(*child);
  };
  enlist(ref);
  // Keeps Adopt from starting the copy's moments before the caller has placed and injected it. The
  // old value is put back, since this may itself run inside a scene build.
  const bool wasBuilding = std::exchange(building_, true);
  Adopt(ref, parent, std::move(copy));
  building_ = wasBuilding;
  return ref;
}

void ObjectTree::BringToLife(SceneObject& object) {
  if (building_) return;  // the scene load injects and creates everything at once
  InjectTree(object);
  RefreshActivation(object);
}

SceneObject& ObjectTree::Instantiate(const SceneObject& original, SceneObject* parent) {
  SceneObject& copy = InstantiateDetached(original, parent);
  BringToLife(copy);
  return copy;
}

SceneObject& ObjectTree::Instantiate(const SceneObject& original, Vec3 position, float rotation,
                                     SceneObject* parent) {
  // Placed before its components are created, so that a body starts where it belongs.
  SceneObject& copy = InstantiateDetached(original, parent);
  copy.Position(position);
  // The given rotation is in world terms, the stored one relative to the parent: 90 under a parent
  // turned by 30 is stored as 60.
  copy.LocalRotation(parent ? rotation - parent->Rotation() : rotation);
  BringToLife(copy);
  return copy;
}

void ObjectTree::Attach(SceneObject& object, std::shared_ptr<Component> component) {
  component->object_ = &object;
  object.components_.push_back(component);
  if (object.InTemplate()) return;  // a template's parts run only in its copies
  components_.push_back(component.get());
  // While a scene is being built, injection and the creation moments wait for its container.
  if (building_) return;
  Component& c = *component;
  Engine::Guard(c.TypeName(), [&] { c.Inject(engine_.SceneContainer()); });
  // On an active object OnCreate runs before Attach returns; on an inactive one it waits until the
  // object is activated.
  Refresh(c);
}

// Serves new objects, handed over in `owned`, and moves, where `owned` is null.
void ObjectTree::Adopt(SceneObject& object, SceneObject* parent,
                       std::shared_ptr<SceneObject> owned) {
  if (!owned) {  // re-parenting: take it from where it is now
    if (object.parent_ == parent) return;
    // Held before the removal, because the owner's list may have the last shared pointer to the
    // object.
    owned = object.shared_from_this();
    // Must run before `parent_` and `persistent_` change: they tell which list holds the object.
    RemoveFromOwner(object);
  }
  object.parent_ = parent;
  if (parent) {
    object.persistent_ = parent->persistent_;
    parent->children_.push_back(std::move(owned));
  } else {
    (object.persistent_ ? persistent_ : roots_).push_back(std::move(owned));
  }
  // A move can change whether the object is active in its hierarchy: under an inactive parent its
  // enabled components get OnDisable here.
  if (!building_) RefreshActivation(object);
}

void ObjectTree::RemoveFromOwner(SceneObject& object) {
  auto erase = [&](std::vector<std::shared_ptr<SceneObject>>& list) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const auto& o) { return o.get() == &object; }),
        list.end());
  };
  if (object.parent_)
    erase(object.parent_->children_);
  else
    erase(object.persistent_ ? persistent_ : roots_);
}

// Works on the whole tree that contains `object`, from its root down, as only roots stand in the
// persistent list.
void ObjectTree::DontDestroyOnLoad(SceneObject& object) {
  SceneObject* root = &object;
  while (root->parent_) root = root->parent_;
  if (root->persistent_ || root->isTemplate_) return;
  auto owned = root->shared_from_this();
  // Before marking, since RemoveFromOwner would otherwise look for the root in `persistent_`
  // instead of `roots_`.
  RemoveFromOwner(*root);
  std::function<void(SceneObject&)> mark = [&](SceneObject& o) {
    o.persistent_ = true;
    for (auto& c : o.children_) mark(*c);
  };
  mark(*root);
  persistent_.push_back(std::move(owned));
  if (building_) madePersistentInBuild_.emplace_back(root);
}

// ---------------------------------------------------------------------------------------------
// Destruction
// ---------------------------------------------------------------------------------------------

void ObjectTree::Destroy(SceneObject& object, float delay) {
  if (object.destroyed_) return;
  if (delay > 0) {
    // With the clock at 10 and a delay of 2.5 the object is due at 12.5 and goes in the first
    // DestroyMarked from then on. Several delays may be pending for one object; the earliest wins
    // and the others lapse.
    delayed_.push_back({Ref<SceneObject>(&object), time_.time + delay});
    return;
  }
  if (object.destroyQueued_) return;
  // Until DestroyMarked runs, the object stays alive and can still be found; the flag only stops
  // it from being queued twice.
  object.destroyQueued_ = true;
  destroyQueue_.emplace_back(&object);
}

void ObjectTree::Destroy(Component& component) {
  if (component.destroyed_ || component.destroyQueued_) return;
  component.destroyQueued_ = true;
  componentDestroyQueue_.emplace_back(&component);
}

void ObjectTree::DestroyMarked() {
  // Done first, so that what has come due is destroyed in this same call.
  for (auto it = delayed_.begin(); it != delayed_.end();) {
    if (!it->object) {
      it = delayed_.erase(it);
    } else if (time_.time >= it->dueTime) {
      Destroy(*it->object);
      it = delayed_.erase(it);
    } else {
      ++it;
    }
  }
  // OnDestroy may destroy more: keep going until nothing is left.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& ref : components) {
      Component* c = ref.Get();
      // None if the component has already gone, for example together with its object.
      if (!c) continue;
      if (c->enabledState_) {
        c->enabledState_ = false;
        Engine::Guard(c->TypeName(), [c] { MomentDispatch::Disable(*c); });
      }
      if (c->created_) Engine::Guard(c->TypeName(), [c] { MomentDispatch::Destroy(*c); });
      // Set after both moments, so links to the component still resolve while they run and read as
      // none afterwards.
      c->destroyed_ = true;
      // Keeps the memory while the object's own list drops its pointer below.
      graveyard_.push_back(c->shared_from_this());
      auto& list = c->object_->components_;
      list.erase(
          std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
          list.end());
    }
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : objects)
      if (SceneObject* o = ref.Get()) DestroyNow(*o);
  }
  auto gone = [](Component* c) { return c->destroyed_; };
  components_.erase(std::remove_if(components_.begin(), components_.end(), gone),
                    components_.end());
  startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(), gone),
                    startQueue_.end());
  // Only now may the memory go: the lists above held plain pointers to it.
  graveyard_.clear();
}

// Children go first, then the object's own components: with B under A, B's OnDisable and OnDestroy
// run before A's.
void ObjectTree::DestroyNow(SceneObject& object) {
  if (object.destroyed_) return;
  graveyard_.push_back(object.shared_from_this());
  // A copy, because each child removes itself from `children_` as it goes.
  for (auto& child : std::vector(object.children_)) DestroyNow(*child);
  for (auto& c : object.components_) {
    if (c->destroyed_) continue;
    if (c->enabledState_) {
      c->enabledState_ = false;
      Engine::Guard(c->TypeName(), [&] { MomentDispatch::Disable(*c); });
    }
    if (c->created_) Engine::Guard(c->TypeName(), [&] { MomentDispatch::Destroy(*c); });
    c->destroyed_ = true;
  }
  object.destroyed_ = true;
  // While `parent_` is still set, since it names the list to remove from.
  RemoveFromOwner(object);
  object.parent_ = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Activation and injection
// ---------------------------------------------------------------------------------------------

void ObjectTree::InjectTree(SceneObject& object) {
  for (auto& c : object.components_)
    if (!c->destroyed_) Engine::Guard(c->TypeName(), [&] { c->Inject(engine_.SceneContainer()); });
  for (auto& child : std::vector(object.children_)) InjectTree(*child);
}

void ObjectTree::RefreshActivation(SceneObject& object) {
  if (object.destroyed_ || object.InTemplate()) return;
  // Copy: a creation moment may add components or children.
  for (auto& c : std::vector(object.components_)) Refresh(*c);
  for (auto& child : std::vector(object.children_)) RefreshActivation(*child);
}

// Compares what the component should be with what it last was and runs only the moments in
// between, so repeated calls do no harm. OnCreate needs just an active object and comes once, even
// if the component itself is disabled; OnEnable needs both.
void ObjectTree::Refresh(Component& c) {
  if (building_ || c.destroyed_ || !c.object_ || c.object_->InTemplate()) return;
  if (!c.object_->ActiveInHierarchy()) {
    if (c.enabledState_) {
      c.enabledState_ = false;
      Engine::Guard(c.TypeName(), [&] { MomentDispatch::Disable(c); });
    }
    return;
  }
  if (!c.created_) {
    // Set before the call, so that a nested Refresh from inside OnCreate does not create it again.
    c.created_ = true;
    Engine::Guard(c.TypeName(), [&] { MomentDispatch::Create(c); });
    if (c.destroyed_) return;
  }
  // Asked again after OnCreate, which may have disabled the component or deactivated its object.
  const bool shouldBeEnabled = c.enabled_ && c.object_->ActiveInHierarchy();
  if (shouldBeEnabled == c.enabledState_) return;
  c.enabledState_ = shouldBeEnabled;
  if (shouldBeEnabled) {
    Engine::Guard(c.TypeName(), [&] { MomentDispatch::Enable(c); });
    // OnStart comes once in a lifetime: enabling again after it has run queues nothing.
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      startQueue_.push_back(&c);
    }
  } else {
    Engine::Guard(c.TypeName(), [&] { MomentDispatch::Disable(c); });
  }
}

// ---------------------------------------------------------------------------------------------
// Finding
// ---------------------------------------------------------------------------------------------

bool ObjectTree::VisitActive(const std::function<bool(SceneObject&)>& visit) const {
  // Depth first, stopping as soon as `visit` returns true. An inactive object cuts off its whole
  // subtree. The lists are walked without copies, so `visit` must not add, move or remove objects.
  std::function<bool(SceneObject&)> walk = [&](SceneObject& o) {
    if (o.destroyed_ || !o.active_) return false;
    if (visit(o)) return true;
    for (auto& child : o.children_)
      if (walk(*child)) return true;
    return false;
  };
  for (auto& r : roots_)
    if (walk(*r)) return true;
  for (auto& r : persistent_)
    if (walk(*r)) return true;
  return false;
}

void ObjectTree::ForEachObject(const std::function<void(SceneObject&)>& visit) const {
  std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
    if (o.destroyed_) return;
    visit(o);
    // Copied here and below, so that `visit` may change the tree while it is walked.
    for (auto& child : std::vector(o.children_)) walk(*child);
  };
  for (auto& r : std::vector(roots_)) walk(*r);
  for (auto& r : std::vector(persistent_)) walk(*r);
}

// The first match in walking order wins when names repeat; null if no active object has the name.
SceneObject* ObjectTree::Find(std::string_view name) const {
  SceneObject* found = nullptr;
  VisitActive([&](SceneObject& o) {
    if (o.Name() != name) return false;
    found = &o;
    return true;
  });
  return found;
}

SceneObject* ObjectTree::FindWithTag(std::string_view tag) const {
  SceneObject* found = nullptr;
  VisitActive([&](SceneObject& o) {
    if (o.Tag() != tag) return false;
    found = &o;
    return true;
  });
  return found;
}

}  // namespace zabo
