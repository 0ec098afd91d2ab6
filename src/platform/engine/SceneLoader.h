#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Container.h"

namespace zabo {

class Engine;
class ObjectTree;

// What a scene is made of: the bindings of its container and the objects it starts with.
struct SceneData {
  std::string name;
  std::function<void(Container&)> install;  // may be empty
  std::function<void(Engine&)> build;       // creates the scene's objects
};

// The scenes and the injection containers: the registered scene data, the load asked for, the
// project container that lives for the run and the container of the active scene. Engine forwards
// its scene members here and performs the load at the start of a frame.
class SceneLoader {
 public:
  SceneLoader(Engine& engine, ObjectTree& objects);
  SceneLoader(const SceneLoader&) = delete;
  SceneLoader& operator=(const SceneLoader&) = delete;

  void RegisterScene(SceneData scene);
  bool HasScene(std::string_view name) const;
  // Loads the scene at the start of the next frame. An unknown name logs an error and changes
  // nothing.
  void LoadScene(const std::string& name);
  const std::string& ActiveSceneName() const { return activeScene_; }
  bool LoadPending() const { return pendingScene_.has_value(); }
  // The real time at which the active scene was loaded (the drawing fades it in from there).
  double LoadedAt() const { return loadedAt_; }
  Container& ProjectContainer() { return projectContainer_; }
  // The active scene's container; the project container before the first scene.
  Container& SceneContainer() { return sceneContainer_ ? *sceneContainer_ : projectContainer_; }
  void AddProjectInstaller(std::function<void(Container&)> install);
  // Runs once, right before the first scene is loaded.
  void BeforeFirstScene(std::function<void()> startup);

  // For the frame: the start-up functions the first time, then the load asked for, if any.
  void RunStartupsOnce();
  void PerformPendingLoad();
  // At the end of the run, after the objects have gone.
  void DropSceneContainer() { sceneContainer_.reset(); }

 private:
  Engine& engine_;
  ObjectTree& objects_;
  std::vector<SceneData> scenes_;
  std::optional<std::string> pendingScene_;
  std::string activeScene_;
  double loadedAt_ = 0;
  Container projectContainer_;
  std::unique_ptr<Container> sceneContainer_;
  std::vector<std::function<void(Container&)>> projectInstallers_;
  bool projectInstalled_ = false;
  std::vector<std::function<void()>> startups_;
  bool startupsRan_ = false;
};

}  // namespace zabo
