/*
 * Binds the services that the store and the collection share, with factories that fetch their
 * dependencies from the same container, so that Player and whoever else asks for
 * ItemUsageInformation work on one instance.
 */
#include "scenes/ShopSceneInstaller.h"

#include <memory>

#include "collection/PlayerData.h"
#include "collection/ShopLevelMaster.h"
#include "collection/ShopUseCase.h"
#include "items/ItemUsageInformation.h"
#include "items/Player.h"
#include "store/ShopData.h"
#include "store/ShopModel.h"

namespace zabo {

void ShopSceneInstaller::InstallBindings(Container& container) {
  container.BindSingle<ItemUsageInformation>();
  container.BindSingle<Player>(
      [](Container& c) { return std::make_shared<Player>(c.Resolve<ItemUsageInformation>()); });
  container.BindSingle<ShopLevelMaster>();
  container.BindSingle<ShopUseCase>(
      [](Container& c) { return std::make_shared<ShopUseCase>(c.Resolve<ShopLevelMaster>()); });
  container.BindSingle<PlayerData>();
  // The catalogue is the store scene's asset; the collection has none, and asks for no model.
  container.BindSingle<ShopModel>([](Container& c) {
    // TryResolve leaves shopData null where no catalogue is bound, so code that takes this model
    // elsewhere must check it.
    auto model = std::make_shared<ShopModel>();
    model->shopData = c.TryResolve<ShopData>();
    return model;
  });
}

}  // namespace zabo
