/*
 * Registers GameSettings in the container as a single instance, built by its own
 * CreateForContainer.
 */
#include "app/ZaboProjectInstaller.h"

#include "app/GameSettings.h"

namespace zabo {

void ZaboProjectInstaller::InstallBindings(Container& container) {
  container.BindSingle<GameSettings>([](Container&) { return GameSettings::CreateForContainer(); });
}

}  // namespace zabo
