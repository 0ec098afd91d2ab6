#include "platform/engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <sstream>
#include <utility>

#include "platform/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/system/QuitSignals.h"

namespace zabo {
namespace {

Engine* g_current = nullptr;
std::uint64_t g_lastSerial = 0;

double ClockSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Calls the protected moments of components on the engine's behalf.
class PhysicsDispatch {
 public:
  static void Create(Component& c) { c.OnCreate(); }
  static void Enable(Component& c) { c.OnEnable(); }
  static void Disable(Component& c) { c.OnDisable(); }
  static void Start(Component& c) { c.OnStart(); }
  static void FixedUpdate(Component& c) { c.OnFixedUpdate(); }
  static void Update(Component& c) { c.OnUpdate(); }
  static void Destroy(Component& c) { c.OnDestroy(); }
  static void Quit(Component& c) { c.OnApplicationQuit(); }
};

Engine::Engine(EngineConfig config)
    : config_(config),
      serial_(++g_lastSerial),
      random_(config.seed),
      physics_(std::make_unique<PhysicsWorld>(*this)) {
  assert(!g_current && "only one engine runs at a time");
  g_current = this;
}

Engine::~Engine() {
  Shutdown();
  tasks_.Clear();
  if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() {
  assert(g_current && "no engine is running");
  return *g_current;
}

bool Engine::HasCurrent() {
  return g_current != nullptr;
}

void Frontend::RequestQuit(Engine& engine) {
  engine.Quit();
}

void Engine::RequestQuit() {
  if (frontend_)
    frontend_->RequestQuit(*this);
  else
    Quit();
}

void Engine::Guard(std::string_view what, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error(std::string("Exception in ") + std::string(what) + ": " + e.what());
  } catch (...) {
    Log::Error(std::string("Exception of unknown type in ") + std::string(what));
  }
}

// ---------------------------------------------------------------------------------------------
// The frame. This is the one place where the order of a frame is written down.
// ---------------------------------------------------------------------------------------------

void Engine::Frame() {
  // 1. A scene load asked for during the previous frame happens first, so that no half-built
  //    scene is ever updated or drawn.
  if (!startupsRan_) {
    startupsRan_ = true;
    for (auto& startup : startups_) Guard("a start-up function", startup);
  }
  if (pendingScene_) PerformSceneLoad();

  // 2. Platform events into the input state (pointer, back key, quit, background and foreground).
  if (frontend_) frontend_->PollEvents(*this);
  input_.BeginFrame();
  AdvanceClock();

  // 3. First-frame moments of the components enabled since the last frame.
  auto starting = std::move(startQueue_);
  startQueue_.clear();
  for (Component* c : starting) {
    c->startQueued_ = false;
    if (c->destroyed_ || c->started_ || !c->IsActiveAndEnabled()) continue;
    c->started_ = true;
    Guard(c->TypeName(), [c] { PhysicsDispatch::Start(*c); });
  }

  // 4. Fixed physics steps for the scaled time of this frame.
  RunPhysicsSteps();

  // 5. Every-frame moments.
  Each([](Component& c) { PhysicsDispatch::Update(c); });

  // 6. Frame-driven services, tweens and tasks.
  for (auto& poll : frameServices_) Guard("a frame service", poll);
  for (auto& advance : timeServices_) Guard("a timed service", [&] { advance(time_); });
  tasks_.Advance();

  // 7. Drawing: the world through the camera, the canvases, then platform overlays.
  if (frontend_) frontend_->Render(*this);

  // 8. End of frame: what was destroyed during the frame goes now, after everyone has run.
  DestroyMarked();
  ++time_.frameCount;
}

void Engine::AdvanceClock() {
  float real;
  if (config_.fixedFrameTime) {
    real = *config_.fixedFrameTime;
  } else {
    const double now = ClockSeconds();
    real = lastClock_ ? static_cast<float>(now - *lastClock_) : 0.0f;
    lastClock_ = now;
  }
  // In the background the game's time stands still.
  if (pauseFilter_ ? pauseFilter_(paused_) : paused_) real = 0;
  time_.unscaledDeltaTime = real;
  time_.unscaledTime += real;
  time_.deltaTime = std::min(real * time_.timeScale, Time::kMaxFrameTime);
  time_.time += time_.deltaTime;
}

void Engine::RunPhysicsSteps() {
  physicsAccumulator_ += time_.deltaTime;
  // A small tolerance keeps frame times such as 0.0166667 from losing a step to rounding.
  while (physicsAccumulator_ + 1e-7 >= Time::kFixedStep) {
    physicsAccumulator_ -= Time::kFixedStep;
    time_.fixedDeltaTime = Time::kFixedStep;
    Each([](Component& c) { PhysicsDispatch::FixedUpdate(c); });
    physics_->Step(Time::kFixedStep);
    physics_->DispatchCallbacks();
  }
  if (physicsAccumulator_ < 0) physicsAccumulator_ = 0;
}

template <class F>
void Engine::Each(F&& moment) {
  // Components added during the walk wait for their first-frame moment, so the walk covers only
  // those that exist now; removals happen at the end of the frame, so indices stay valid.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (!c->started_ || !c->IsActiveAndEnabled()) continue;
    // Caught here rather than through Guard: this walk runs for every component every physics
    // step, and a std::function per call shows in the step's cost.
    try {
      moment(*c);
    } catch (...) {
      Guard(c->TypeName(), [] { throw; });
    }
  }
}

void Engine::Run(long long maxFrames) {
  for (long long n = 0; maxFrames <= 0 || n < maxFrames; ++n) {
    // Looked at between frames, so that a run ended from outside ends on a whole frame.
    if (const int signal = QuitSignals::Received(); signal != 0 && !quitRequested_) {
      Log::Info("Quitting on signal " + std::to_string(signal));
      Quit();
    }
    if (quitRequested_) break;
    Frame();
  }
}

void Engine::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->destroyed_ || !c->created_) continue;
    Guard(c->TypeName(), [c] { PhysicsDispatch::Quit(*c); });
  }
  for (auto& r : std::vector(roots_)) Destroy(*r);
  for (auto& r : std::vector(persistent_)) Destroy(*r);
  DestroyMarked();
  tasks_.Clear();
  sceneTemplates_.clear();
  projectTemplates_.clear();
  sceneContainer_.reset();
}

std::string Engine::Summary() const {
  std::ostringstream out;
  out << "frames=" << time_.frameCount << " scene=" << (activeScene_.empty() ? "-" : activeScene_);
  for (auto& part : summaries_) {
    std::string text;
    Guard("a summary", [&] { text = part(); });
    if (!text.empty()) out << ' ' << text;
  }
  return out.str();
}

// ---------------------------------------------------------------------------------------------
// Scenes
// ---------------------------------------------------------------------------------------------

void Engine::RegisterScene(SceneData scene) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(),
                         [&](const SceneData& s) { return s.name == scene.name; });
  if (it != scenes_.end())
    *it = std::move(scene);
  else
    scenes_.push_back(std::move(scene));
}

bool Engine::HasScene(std::string_view name) const {
  return std::any_of(scenes_.begin(), scenes_.end(),
                     [&](const SceneData& s) { return s.name == name; });
}

void Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("Scene \"" + name + "\" has no scene data; staying in \"" + activeScene_ + "\"");
    return;
  }
  pendingScene_ = name;
}

void Engine::AddProjectInstaller(std::function<void(Container&)> install) {
  projectInstallers_.push_back(std::move(install));
}

void Engine::BeforeFirstScene(std::function<void()> startup) {
  startups_.push_back(std::move(startup));
}

void Engine::PerformSceneLoad() {
  const std::string name = *std::exchange(pendingScene_, std::nullopt);
  auto it = std::find_if(scenes_.begin(), scenes_.end(),
                         [&](const SceneData& s) { return s.name == name; });
  if (it == scenes_.end()) return;
  const SceneData& data = *it;

  if (!projectInstalled_) {
    projectInstalled_ = true;
    for (auto& install : projectInstallers_)
      Guard("the project installer", [&] { install(projectContainer_); });
  }

  // Everything of the old scene goes before the new one is built; persistent objects stay.
  for (auto& r : std::vector(roots_)) Destroy(*r);
  DestroyMarked();
  sceneTemplates_.clear();
  sceneContainer_.reset();
  activeScene_ = name;

  // Build the objects first, then the container, then inject, then run the creation moments,
  // so that every component finds its services already in place when it is created.
  // Objects the build makes persistent belong to this load as much as its roots do.
  madePersistentInBuild_.clear();
  building_ = true;
  Guard("building scene " + name, [&] { data.build(*this); });
  building_ = false;
  sceneContainer_ = std::make_unique<Container>(&projectContainer_);
  if (data.install) Guard("the installer of " + name, [&] { data.install(*sceneContainer_); });
  std::vector<std::shared_ptr<SceneObject>> built(roots_);
  for (const Ref<SceneObject>& made : std::exchange(madePersistentInBuild_, {}))
    if (SceneObject* object = made.Get(); object && object->persistent_ && !object->parent_)
      built.push_back(object->shared_from_this());
  for (auto& r : built) InjectTree(*r);
  for (auto& r : built) RefreshActivation(*r);
}

// ---------------------------------------------------------------------------------------------
// Objects
// ---------------------------------------------------------------------------------------------

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent) {
  auto object = std::make_shared<SceneObject>(*this, std::move(name));
  SceneObject& ref = *object;
  Adopt(ref, parent, std::move(object));
  return ref;
}

SceneObject& Engine::CreateTemplate(std::string name, TemplateScope scope) {
  auto object = std::make_shared<SceneObject>(*this, std::move(name));
  object->isTemplate_ = true;
  SceneObject& ref = *object;
  (scope == TemplateScope::Scene ? sceneTemplates_ : projectTemplates_)
      .push_back(std::move(object));
  return ref;
}

std::shared_ptr<SceneObject> Engine::CopyTree(const SceneObject& original, ObjectRemap& remap) {
  auto copy = std::make_shared<SceneObject>(*this, original.name_);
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

SceneObject& Engine::InstantiateDetached(const SceneObject& original, SceneObject* parent) {
  ObjectRemap remap;
  auto copy = CopyTree(original, remap);
  SceneObject& ref = *copy;
  std::function<void(SceneObject&)> enlist = [&](SceneObject& o) {
    for (auto& c : o.components_) {
      components_.push_back(c.get());
      c->RemapLinks(remap);
    }
    for (auto& child : o.children_) enlist(*child);
  };
  enlist(ref);
  const bool wasBuilding = std::exchange(building_, true);
  Adopt(ref, parent, std::move(copy));
  building_ = wasBuilding;
  return ref;
}

void Engine::BringToLife(SceneObject& object) {
  if (building_) return;  // the scene load injects and creates everything at once
  InjectTree(object);
  RefreshActivation(object);
}

SceneObject& Engine::Instantiate(const SceneObject& original, SceneObject* parent) {
  SceneObject& copy = InstantiateDetached(original, parent);
  BringToLife(copy);
  return copy;
}

SceneObject& Engine::Instantiate(const SceneObject& original, Vec3 position, float rotation,
                                 SceneObject* parent) {
  // Placed before its components are created, so that a body starts where it belongs.
  SceneObject& copy = InstantiateDetached(original, parent);
  copy.Position(position);
  copy.LocalRotation(parent ? rotation - parent->Rotation() : rotation);
  BringToLife(copy);
  return copy;
}

void Engine::Adopt(SceneObject& object, SceneObject* parent, std::shared_ptr<SceneObject> owned) {
  if (!owned) {  // re-parenting: take it from where it is now
    if (object.parent_ == parent) return;
    owned = object.shared_from_this();
    RemoveFromOwner(object);
  }
  object.parent_ = parent;
  if (parent) {
    object.persistent_ = parent->persistent_;
    parent->children_.push_back(std::move(owned));
  } else {
    (object.persistent_ ? persistent_ : roots_).push_back(std::move(owned));
  }
  if (!building_) RefreshActivation(object);
}

void Engine::RemoveFromOwner(SceneObject& object) {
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

void Engine::DontDestroyOnLoad(SceneObject& object) {
  SceneObject* root = &object;
  while (root->parent_) root = root->parent_;
  if (root->persistent_ || root->isTemplate_) return;
  auto owned = root->shared_from_this();
  RemoveFromOwner(*root);
  std::function<void(SceneObject&)> mark = [&](SceneObject& o) {
    o.persistent_ = true;
    for (auto& c : o.children_) mark(*c);
  };
  mark(*root);
  persistent_.push_back(std::move(owned));
  if (building_) madePersistentInBuild_.emplace_back(root);
}

void Engine::Destroy(SceneObject& object, float delay) {
  if (object.destroyed_) return;
  if (delay > 0) {
    delayed_.push_back({Ref<SceneObject>(&object), time_.time + delay});
    return;
  }
  if (object.destroyQueued_) return;
  object.destroyQueued_ = true;
  destroyQueue_.emplace_back(&object);
}

void Engine::Destroy(Component& component) {
  if (component.destroyed_ || component.destroyQueued_) return;
  component.destroyQueued_ = true;
  componentDestroyQueue_.emplace_back(&component);
}

void Engine::DestroyMarked() {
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
      if (!c) continue;
      if (c->enabledState_) {
        c->enabledState_ = false;
        Guard(c->TypeName(), [c] { PhysicsDispatch::Disable(*c); });
      }
      if (c->created_) Guard(c->TypeName(), [c] { PhysicsDispatch::Destroy(*c); });
      c->destroyed_ = true;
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

void Engine::DestroyNow(SceneObject& object) {
  if (object.destroyed_) return;
  graveyard_.push_back(object.shared_from_this());
  for (auto& child : std::vector(object.children_)) DestroyNow(*child);
  for (auto& c : object.components_) {
    if (c->destroyed_) continue;
    if (c->enabledState_) {
      c->enabledState_ = false;
      Guard(c->TypeName(), [&] { PhysicsDispatch::Disable(*c); });
    }
    if (c->created_) Guard(c->TypeName(), [&] { PhysicsDispatch::Destroy(*c); });
    c->destroyed_ = true;
  }
  object.destroyed_ = true;
  RemoveFromOwner(object);
  object.parent_ = nullptr;
}

void Engine::InjectTree(SceneObject& object) {
  for (auto& c : object.components_)
    if (!c->destroyed_) Guard(c->TypeName(), [&] { c->Inject(SceneContainer()); });
  for (auto& child : std::vector(object.children_)) InjectTree(*child);
}

void Engine::RefreshActivation(SceneObject& object) {
  if (object.destroyed_ || object.InTemplate()) return;
  // Copy: a creation moment may add components or children.
  for (auto& c : std::vector(object.components_)) Refresh(*c);
  for (auto& child : std::vector(object.children_)) RefreshActivation(*child);
}

void Engine::Refresh(Component& c) {
  if (building_ || c.destroyed_ || !c.object_ || c.object_->InTemplate()) return;
  if (!c.object_->ActiveInHierarchy()) {
    if (c.enabledState_) {
      c.enabledState_ = false;
      Guard(c.TypeName(), [&] { PhysicsDispatch::Disable(c); });
    }
    return;
  }
  if (!c.created_) {
    c.created_ = true;
    Guard(c.TypeName(), [&] { PhysicsDispatch::Create(c); });
    if (c.destroyed_) return;
  }
  const bool shouldBeEnabled = c.enabled_ && c.object_->ActiveInHierarchy();
  if (shouldBeEnabled == c.enabledState_) return;
  c.enabledState_ = shouldBeEnabled;
  if (shouldBeEnabled) {
    Guard(c.TypeName(), [&] { PhysicsDispatch::Enable(c); });
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      startQueue_.push_back(&c);
    }
  } else {
    Guard(c.TypeName(), [&] { PhysicsDispatch::Disable(c); });
  }
}

// ---------------------------------------------------------------------------------------------
// Finding
// ---------------------------------------------------------------------------------------------

bool Engine::VisitActive(const std::function<bool(SceneObject&)>& visit) const {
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

void Engine::ForEachObject(const std::function<void(SceneObject&)>& visit) const {
  std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
    if (o.destroyed_) return;
    visit(o);
    for (auto& child : std::vector(o.children_)) walk(*child);
  };
  for (auto& r : std::vector(roots_)) walk(*r);
  for (auto& r : std::vector(persistent_)) walk(*r);
}

SceneObject* Engine::Find(std::string_view name) const {
  SceneObject* found = nullptr;
  VisitActive([&](SceneObject& o) {
    if (o.Name() != name) return false;
    found = &o;
    return true;
  });
  return found;
}

SceneObject* Engine::FindWithTag(std::string_view tag) const {
  SceneObject* found = nullptr;
  VisitActive([&](SceneObject& o) {
    if (o.Tag() != tag) return false;
    found = &o;
    return true;
  });
  return found;
}

}  // namespace zabo
