/*
 * Keeps the registered scenes and switches between them in two steps: LoadScene only notes a name,
 * and PerformPendingLoad later tears the old scene down and builds the new one. The project
 * container is filled once and is the parent of every scene container, which is replaced with each
 * load.
 */
#include "platform/engine/SceneLoader.h"

#include <algorithm>
#include <utility>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectTree.h"

namespace zabo {

SceneLoader::SceneLoader(Engine& engine, ObjectTree& objects)
    : engine_(engine), objects_(objects) {}

void SceneLoader::RegisterScene(SceneData scene) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(),
                         [&](const SceneData& s) { return s.name == scene.name; });
  // Registering a name again replaces its data, so names stay unique.
  if (it != scenes_.end())
    *it = std::move(scene);
  else
    scenes_.push_back(std::move(scene));
}

bool SceneLoader::HasScene(std::string_view name) const {
  return std::any_of(scenes_.begin(), scenes_.end(),
                     [&](const SceneData& s) { return s.name == name; });
}

void SceneLoader::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("Scene \"" + name + "\" has no scene data; staying in \"" + activeScene_ + "\"");
    return;
  }
  // A later request before the load replaces this one.
  pendingScene_ = name;
}

void SceneLoader::AddProjectInstaller(std::function<void(Container&)> install) {
  projectInstallers_.push_back(std::move(install));
}

void SceneLoader::BeforeFirstScene(std::function<void()> startup) {
  startups_.push_back(std::move(startup));
}

void SceneLoader::RunStartupsOnce() {
  if (startupsRan_) return;
  // Set first, so a start-up function that leads back here does not run them all again.
  startupsRan_ = true;
  for (auto& startup : startups_) Engine::Guard("a start-up function", startup);
}

void SceneLoader::PerformPendingLoad() {
  if (!pendingScene_) return;
  // Taken out before the work starts, so a LoadScene called during this load is kept for the next
  // call.
  const std::string name = *std::exchange(pendingScene_, std::nullopt);
  auto it = std::find_if(scenes_.begin(), scenes_.end(),
                         [&](const SceneData& s) { return s.name == name; });
  if (it == scenes_.end()) return;
  const SceneData& data = *it;

  if (!projectInstalled_) {
    projectInstalled_ = true;
    for (auto& install : projectInstallers_)
      Engine::Guard("the project installer", [&] { install(projectContainer_); });
  }

  // Everything of the old scene goes before the new one is built; persistent objects stay.
  objects_.DestroyScene();
  // After the old objects, whose OnDisable and OnDestroy may still use services injected from it.
  sceneContainer_.reset();
  activeScene_ = name;
  loadedAt_ = engine_.GetTime().unscaledTime;

  // Build the objects first, then the container, then inject, then run the creation moments,
  // so that every component finds its services already in place when it is created.
  objects_.BeginBuild();
  Engine::Guard("building scene " + name, [&] { data.build(engine_); });
  objects_.EndBuild();
  sceneContainer_ = std::make_unique<Container>(&projectContainer_);
  if (data.install)
    Engine::Guard("the installer of " + name, [&] { data.install(*sceneContainer_); });
  // Needs the new container, from which it injects.
  objects_.BringBuiltToLife();
}

}  // namespace zabo
