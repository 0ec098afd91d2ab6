/*
 * Binds the models that the store scene works with. Player and ShopUseCase take a constructor
 * argument, so they are bound with factories that resolve it from the container they are handed;
 * the argument's type must therefore be bound by the time the factory runs.
 */
#include "app/ShopSceneInstaller.h"

#include <memory>

#include "collection/PlayerData.h"
#include "collection/ShopLevelMaster.h"
#include "collection/ShopUseCase.h"
#include "items/ItemUsageInformation.h"
#include "items/Player.h"

namespace zabo {

void ShopSceneInstaller::InstallBindings(Container& container) {
  container.BindSingle<ItemUsageInformation>();
  container.BindSingle<Player>(
      [](Container& c) { return std::make_shared<Player>(c.Resolve<ItemUsageInformation>()); });
  container.BindSingle<ShopLevelMaster>();
  container.BindSingle<ShopUseCase>(
      [](Container& c) { return std::make_shared<ShopUseCase>(c.Resolve<ShopLevelMaster>()); });
  container.BindSingle<PlayerData>();
  // The store's model joins here, after the wallet, with the store screen.
}

}  // namespace zabo
