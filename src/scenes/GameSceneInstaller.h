#pragma once

#include "platform/engine/Container.h"

namespace zabo {

// The bindings of the play scene, new with every visit of it.
class GameSceneInstaller : public Installer {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace zabo
