#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Container.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/Input.h"
#include "platform/engine/ObjectTree.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TaskScheduler.h"
#include "platform/engine/Time.h"
#include "platform/system/Random.h"

namespace zabo {

class Engine;
class PhysicsWorld;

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

// The engine: runs the frame loop over the objects (ObjectTree), the scenes and their containers
// (SceneLoader), the clock with its physics steps (FrameClock) and the services of the frame.
// The members that belong to those parts forward to them and are documented there. One engine
// runs at a time; Engine::Current() reaches it.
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
  Time& GetTime() { return clock_.GetTime(); }
  const Time& GetTime() const { return clock_.GetTime(); }
  float TimeScale() const { return clock_.TimeScale(); }
  void TimeScale(float scale) { clock_.TimeScale(scale); }
  Random& GetRandom() { return random_; }
  Input& GetInput() { return input_; }
  Resources& GetResources() { return resources_; }
  TaskScheduler& Tasks() { return tasks_; }
  PhysicsWorld& Physics() { return *physics_; }
  void StartTask(Task task) { tasks_.Start(std::move(task), nullptr); }

  // Objects (ObjectTree).
  ObjectTree& Objects() { return objects_; }
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr) {
    return objects_.CreateObject(std::move(name), parent);
  }
  using TemplateScope = ObjectTree::TemplateScope;
  SceneObject& CreateTemplate(std::string name, TemplateScope scope = TemplateScope::Scene) {
    return objects_.CreateTemplate(std::move(name), scope);
  }
  SceneObject& Instantiate(const SceneObject& original, Vec3 position, float rotation = 0,
                           SceneObject* parent = nullptr) {
    return objects_.Instantiate(original, position, rotation, parent);
  }
  SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr) {
    return objects_.Instantiate(original, parent);
  }
  void Destroy(SceneObject& object, float delay = 0) { objects_.Destroy(object, delay); }
  void Destroy(Component& component) { objects_.Destroy(component); }
  void DontDestroyOnLoad(SceneObject& object) { objects_.DontDestroyOnLoad(object); }
  SceneObject* Find(std::string_view name) const { return objects_.Find(name); }
  SceneObject* FindWithTag(std::string_view tag) const { return objects_.FindWithTag(tag); }
  template <class T>
  T* FindObjectOfType() const {
    return objects_.FindObjectOfType<T>();
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    return objects_.FindObjectsOfType<T>();
  }
  void ForEachObject(const std::function<void(SceneObject&)>& visit) const {
    objects_.ForEachObject(visit);
  }

  // Scenes and wiring (SceneLoader).
  void RegisterScene(SceneData scene) { scenes_.RegisterScene(std::move(scene)); }
  bool HasScene(std::string_view name) const { return scenes_.HasScene(name); }
  void LoadScene(const std::string& name) { scenes_.LoadScene(name); }
  const std::string& ActiveSceneName() const { return scenes_.ActiveSceneName(); }
  bool SceneLoadPending() const { return scenes_.LoadPending(); }
  double SceneLoadedAt() const { return scenes_.LoadedAt(); }
  Container& ProjectContainer() { return scenes_.ProjectContainer(); }
  Container& SceneContainer() { return scenes_.SceneContainer(); }
  void AddProjectInstaller(std::function<void(Container&)> install) {
    scenes_.AddProjectInstaller(std::move(install));
  }
  void BeforeFirstScene(std::function<void()> startup) {
    scenes_.BeforeFirstScene(std::move(startup));
  }

  // The frame loop.
  void SetFrontend(Frontend* frontend) { frontend_ = frontend; }
  Frontend* GetFrontend() const { return frontend_; }
  void Frame();
  // Runs frames until Quit(), a quit signal (QuitSignals) or `maxFrames` frames (0: no limit),
  // never stopping inside a frame. The scene is still there afterwards, for the run's summary;
  // Shutdown() (or the destructor) ends the run.
  void Run(long long maxFrames = 0);
  void Quit() { quitRequested_ = true; }
  // The player's quit: through the frontend, so that it takes the same path as closing the
  // window; Quit() at once without one.
  void RequestQuit();
  bool QuitRequested() const { return quitRequested_; }
  // While paused (the app is in the background) the game's time stands still.
  void SetPaused(bool paused) { clock_.SetPaused(paused); }
  bool Paused() const { return clock_.Paused(); }
  // Asked once a frame, as the clock moves, whether the game's time stands still this frame,
  // given what SetPaused() last said: a recording notes the changes, a replay answers from its
  // file instead of from the window.
  void SetPauseFilter(std::function<bool(bool paused)> filter) {
    clock_.SetPauseFilter(std::move(filter));
  }
  // Polled every frame in the task phase, before tweens and tasks: network, ad callbacks.
  void AddFrameService(std::function<void()> poll) { frameServices_.push_back(std::move(poll)); }
  // Advanced every frame in the task phase, before tasks (tweens).
  void AddTimeService(std::function<void(const Time&)> advance) {
    timeServices_.push_back(std::move(advance));
  }
  // Application quit moments, then destruction of every object; runs once.
  void Shutdown();

  // Runs `call`, logging an exception that escapes it as an error naming `what`.
  static void Guard(std::string_view what, const std::function<void()>& call);

 private:
  EngineConfig config_;
  std::uint64_t serial_;
  Random random_;
  Input input_;
  Resources resources_;
  TaskScheduler tasks_;
  // Before the objects, which it outlives: bodies and colliders leave it as they are destroyed.
  std::unique_ptr<PhysicsWorld> physics_;
  FrameClock clock_;
  Frontend* frontend_ = nullptr;
  ObjectTree objects_;
  SceneLoader scenes_;

  std::vector<std::function<void()>> frameServices_;
  std::vector<std::function<void(const Time&)>> timeServices_;
  bool quitRequested_ = false;
  bool shutDown_ = false;
};

}  // namespace zabo
