#include "app/ShopSceneInstaller.h"

#include <memory>

#include "items/ItemUsageInformation.h"
#include "items/Player.h"

namespace zabo {

void ShopSceneInstaller::InstallBindings(Container& container) {
  container.BindSingle<ItemUsageInformation>();
  container.BindSingle<Player>(
      [](Container& c) { return std::make_shared<Player>(c.Resolve<ItemUsageInformation>()); });
}

}  // namespace zabo
