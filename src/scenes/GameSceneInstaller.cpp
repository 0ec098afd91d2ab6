#include "scenes/GameSceneInstaller.h"

#include <memory>

#include "items/ItemUsageInformation.h"
#include "items/Player.h"
#include "result/BonusCalculator.h"

namespace zabo {

void GameSceneInstaller::InstallBindings(Container& container) {
  container.BindSingle<Player>(
      [](Container& c) { return std::make_shared<Player>(c.Resolve<ItemUsageInformation>()); });
  // Bound as the play scene's service, though the reward dialog makes its own each time.
  container.BindSingle<BonusCalculator>();
  container.BindSingle<ItemUsageInformation>();
}

}  // namespace zabo
