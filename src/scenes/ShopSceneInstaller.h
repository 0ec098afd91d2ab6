#pragma once

#include "platform/engine/Container.h"

namespace zabo {

// The bindings of the store and the collection, new with every visit of either. The inventory
// comes first; the shop's own services join it with the screens that use them.
class ShopSceneInstaller : public Installer {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace zabo
