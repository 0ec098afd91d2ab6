#pragma once

#include "platform/engine/Container.h"

namespace zabo {

// The bindings of its scene: none so far.
class SupportSceneInstaller : public Installer {
 public:
  void InstallBindings(Container&) override {}
};

}  // namespace zabo
