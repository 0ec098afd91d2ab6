#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace zabo {

// Handed to the store's product cards; the texts themselves come from the term table.
class Localize : public Component {
  ZABO_COMPONENT(Localize)
 public:
  static inline const std::string DeviceLanguageEnglish = "English";

  std::string GetText(const std::string& key) const { return key; }
  // The device's language by its English name: Japanese or English, every other one English.
  static std::string GetDeviceLanguage();
  static std::string DeviceLanguageFrom(const std::string& systemLanguage);
};

}  // namespace zabo
