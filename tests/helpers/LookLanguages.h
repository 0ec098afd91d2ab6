#pragma once

#include <vector>

#include "platform/system/LanguageNames.h"

namespace zabo::test {

// Every language the game is written in, for the look tests' language axis.
inline std::vector<const char*> LookLanguages() {
  std::vector<const char*> names;
  for (const auto& language : LanguageNames::Known()) names.push_back(language.name);
  return names;
}

}  // namespace zabo::test
