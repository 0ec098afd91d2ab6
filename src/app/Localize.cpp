/*
 * Reduces the system's language name to one of the two the game distinguishes. With no current
 * engine or no system service, the answer is English.
 */
#include "app/Localize.h"

#include "platform/engine/Engine.h"
#include "platform/system/SystemServices.h"

namespace zabo {

std::string Localize::GetDeviceLanguage() {
  SystemServices* system = Engine::HasCurrent()
                               ? Engine::Current().ProjectContainer().TryResolve<SystemServices>()
                               : nullptr;
  return DeviceLanguageFrom(system ? system->SystemLanguage() : DeviceLanguageEnglish);
}

std::string Localize::DeviceLanguageFrom(const std::string& systemLanguage) {
  // The match is exact, case included: "japanese" gives English.
  return systemLanguage == "Japanese" ? "Japanese" : DeviceLanguageEnglish;
}

}  // namespace zabo
