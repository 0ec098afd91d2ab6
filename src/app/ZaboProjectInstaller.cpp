/*
 * Registers factories for the process-wide settings; the vibration one passes on whatever
 * Preferences the container finds, and VibrationSetting accepts null.
 */
#include "app/ZaboProjectInstaller.h"

#include <memory>

#include "app/GameSettings.h"
#include "app/VibrationSetting.h"
#include "platform/storage/Preferences.h"

namespace zabo {

void ZaboProjectInstaller::InstallBindings(Container& container) {
  container.BindSingle<GameSettings>([](Container&) { return GameSettings::CreateForContainer(); });
  container.BindSingle<VibrationSetting>(
      [](Container& c) { return std::make_shared<VibrationSetting>(c.TryResolve<Preferences>()); });
}

}  // namespace zabo
