#include "app/GameSceneInstaller.h"

#include "result/BonusCalculator.h"

namespace zabo {

void GameSceneInstaller::InstallBindings(Container& container) {
  // Bound as the play scene's service, though the reward dialog makes its own each time.
  container.BindSingle<BonusCalculator>();
}

}  // namespace zabo
