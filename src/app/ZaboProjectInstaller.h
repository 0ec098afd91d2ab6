#pragma once

#include "platform/engine/Container.h"

namespace zabo {

// The bindings that live for the whole process.
class ZaboProjectInstaller : public Installer {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace zabo
