#pragma once

#include <memory>

#include "helpers/TempFolder.h"
#include "platform/ads/AdSdk.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/storage/SaveFile.h"

namespace zabo::test {

// The platform services a play scene needs, as a run binds them: a save file in a temporary
// folder and the simulated ad network (also as the AdSdk), driven by the engine's frames.
struct SimulatedPlatform {
  explicit SimulatedPlatform(SimulatedAdNetwork::Options adOptions)
      : save(std::make_shared<SaveFile>(folder.Path() / SaveFile::kFileName)),
        ads(std::make_shared<SimulatedAdNetwork>(adOptions)) {}

  void BindInto(Engine& engine) {
    engine.ProjectContainer().BindInstance<SaveFile>(save);
    engine.ProjectContainer().BindInstance<SimulatedAdNetwork>(ads);
    engine.ProjectContainer().BindInstance<AdSdk>(std::static_pointer_cast<AdSdk>(ads));
    ads->AttachTo(engine);
  }

  TempFolder folder;
  std::shared_ptr<SaveFile> save;
  std::shared_ptr<SimulatedAdNetwork> ads;
};

}  // namespace zabo::test
