#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Container.h"
#include "platform/engine/Input.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TaskScheduler.h"
#include "platform/engine/Time.h"
#include "platform/system/Random.h"

namespace zabo {

class Engine;
class PhysicsWorld;

// What a scene is made of: the bindings of its container and the objects it starts with.
struct SceneData {
  std::string name;
  std::function<void(Container&)> install;  // may be empty
  std::function<void(Engine&)> build;       // creates the scene's objects
};

// The presentation side of a frame: the window, its events and the drawing. Headless runs have
// none, or an offscreen one for screenshots.
class Frontend {
 public:
  virtual ~Frontend() = default;
  virtual void PollEvents(Engine& engine) = 0;  // feeds Input, may call Quit() or SetPaused()
  virtual void Render(Engine& engine) = 0;
  // The player asked to leave the app: quit the way the platform quits (by default at once).
  virtual void RequestQuit(Engine& engine);
};

struct EngineConfig {
  std::uint64_t seed = 1;
  // A fixed frame time makes every run exact; without it the real clock is read each frame.
  std::optional<float> fixedFrameTime;
};

// The engine: owns the objects, the scenes, the clock, the physics world and the services of the
// frame, and runs the frame loop. One engine runs at a time; Engine::Current() reaches it.
class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();
  // Tells engine runs apart: process-wide state that belongs to one run (a quit signal, say)
  // compares it, so a test's second engine starts clean.
  std::uint64_t Serial() const { return serial_; }
  const EngineConfig& Config() const { return config_; }

  // Clock and services.
  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }
  float TimeScale() const { return time_.timeScale; }
  void TimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
  Random& GetRandom() { return random_; }
  Input& GetInput() { return input_; }
  Resources& GetResources() { return resources_; }
  TaskScheduler& Tasks() { return tasks_; }
  PhysicsWorld& Physics() { return *physics_; }
  void StartTask(Task task) { tasks_.Start(std::move(task), nullptr); }

  // Objects. New objects belong to the active scene unless marked persistent.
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

  // Scenes and wiring.
  void RegisterScene(SceneData scene);
  bool HasScene(std::string_view name) const;
  // Loads the scene at the start of the next frame. An unknown name logs an error and changes
  // nothing.
  void LoadScene(const std::string& name);
  const std::string& ActiveSceneName() const { return activeScene_; }
  bool SceneLoadPending() const { return pendingScene_.has_value(); }
  Container& ProjectContainer() { return projectContainer_; }
  // The active scene's container; the project container before the first scene.
  Container& SceneContainer() { return sceneContainer_ ? *sceneContainer_ : projectContainer_; }
  void AddProjectInstaller(std::function<void(Container&)> install);
  // Runs once, right before the first scene is loaded.
  void BeforeFirstScene(std::function<void()> startup);

  // The frame loop.
  void SetFrontend(Frontend* frontend) { frontend_ = frontend; }
  Frontend* GetFrontend() const { return frontend_; }
  void Frame();
  // Runs frames until Quit(), a quit signal (QuitSignals) or `maxFrames` frames (0: no limit),
  // never stopping inside a frame. The scene is still there
  // afterwards, for the summary; Shutdown() (or the destructor) ends the run.
  void Run(long long maxFrames = 0);
  void Quit() { quitRequested_ = true; }
  // The player's quit: through the frontend, so that it takes the same path as closing the
  // window; Quit() at once without one.
  void RequestQuit();
  bool QuitRequested() const { return quitRequested_; }
  // While paused (the app is in the background) the game's time stands still.
  void SetPaused(bool paused) { paused_ = paused; }
  bool Paused() const { return paused_; }
  // Asked once a frame, as the clock moves, whether the game's time stands still this frame,
  // given what SetPaused() last said: a recording notes the changes, a replay answers from its
  // file instead of from the window.
  void SetPauseFilter(std::function<bool(bool paused)> filter) { pauseFilter_ = std::move(filter); }
  // Polled every frame in the task phase, before tweens and tasks: network, ad callbacks.
  void AddFrameService(std::function<void()> poll) { frameServices_.push_back(std::move(poll)); }
  // Advanced every frame in the task phase, before tasks (tweens).
  void AddTimeService(std::function<void(const Time&)> advance) {
    timeServices_.push_back(std::move(advance));
  }
  // Parts of the summary line printed at quit ("key=value ...").
  void AddSummary(std::function<std::string()> part) { summaries_.push_back(std::move(part)); }
  std::string Summary() const;
  // Application quit moments, then destruction of every object; runs once.
  void Shutdown();

  // Runs `call`, logging an exception that escapes it as an error naming `what`.
  static void Guard(std::string_view what, const std::function<void()>& call);

 private:
  friend class SceneObject;
  friend class Component;
  friend class PhysicsDispatch;

  void PerformSceneLoad();
  void DestroyMarked();
  void DestroyNow(SceneObject& object);
  void RemoveFromOwner(SceneObject& object);
  SceneObject& InstantiateDetached(const SceneObject& original, SceneObject* parent);
  void BringToLife(SceneObject& object);
  std::shared_ptr<SceneObject> CopyTree(const SceneObject& original, ObjectRemap& remap);
  void Adopt(SceneObject& object, SceneObject* parent, std::shared_ptr<SceneObject> owned);
  // Brings every component of the subtree in line with its object's active state.
  void RefreshActivation(SceneObject& object);
  void Refresh(Component& component);
  void InjectTree(SceneObject& object);
  bool VisitActive(const std::function<bool(SceneObject&)>& visit) const;
  void AdvanceClock();
  void RunPhysicsSteps();
  template <class F>
  void Each(F&& moment);

  EngineConfig config_;
  std::uint64_t serial_;
  Time time_;
  Random random_;
  Input input_;
  Resources resources_;
  TaskScheduler tasks_;
  std::unique_ptr<PhysicsWorld> physics_;
  Frontend* frontend_ = nullptr;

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

  std::vector<SceneData> scenes_;
  std::optional<std::string> pendingScene_;
  std::string activeScene_;
  bool building_ = false;  // while scene data is built, creation moments wait for injection
  Container projectContainer_;
  std::unique_ptr<Container> sceneContainer_;
  std::vector<std::function<void(Container&)>> projectInstallers_;
  bool projectInstalled_ = false;
  std::vector<std::function<void()>> startups_;
  bool startupsRan_ = false;

  std::vector<std::function<void()>> frameServices_;
  std::vector<std::function<void(const Time&)>> timeServices_;
  std::vector<std::function<std::string()>> summaries_;
  double physicsAccumulator_ = 0;
  bool quitRequested_ = false;
  bool paused_ = false;
  std::function<bool(bool)> pauseFilter_;
  bool shutDown_ = false;
  std::optional<double> lastClock_;
};

}  // namespace zabo
