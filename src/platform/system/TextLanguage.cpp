/*
 * Keeps one language name for the whole process, "English" until Set replaces it; Get's reference
 * sees later changes.
 */
#include "platform/system/TextLanguage.h"

#include <utility>

namespace zabo {
namespace {

std::string& Current() {
  static std::string language = "English";
  return language;
}

}  // namespace

const std::string& TextLanguage::Get() {
  return Current();
}

void TextLanguage::Set(std::string language) {
  Current() = std::move(language);
}

}  // namespace zabo
