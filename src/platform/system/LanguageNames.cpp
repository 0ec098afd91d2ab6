/*
 * Matches language names and codes against one fixed table and gives back its names. Known() holds
 * the table and the other methods walk it in order, so a new language needs a row there and no
 * other change here. Find is the one that forgives letter case; its result is what OwnName
 * expects.
 */
#include "platform/system/LanguageNames.h"

#include <algorithm>
#include <cctype>

namespace zabo {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
  // Sizes are compared first, because std::equal takes `b` to be at least as long as `a`.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

const std::vector<LanguageNames::Language>& LanguageNames::Known() {
  static const std::vector<Language> known = {
      {"English", "en", "English"},
      {"Japanese", "ja", "日本語"},
      {"ChineseSimplified", "zh-Hans", "简体中文"},
      {"ChineseTraditional", "zh-Hant", "繁體中文"},
      {"Korean", "ko", "한국어"},
      {"Spanish", "es", "Español"},
      {"Portuguese", "pt-BR", "Português (Brasil)"},
      {"French", "fr", "Français"},
      {"German", "de", "Deutsch"},
      {"Italian", "it", "Italiano"},
      {"Russian", "ru", "Русский"},
      {"Indonesian", "id", "Bahasa Indonesia"},
  };
  return known;
}

std::string LanguageNames::Find(std::string_view nameOrCode) {
  for (const Language& l : Known())
    if (SameLetters(nameOrCode, l.name) || SameLetters(nameOrCode, l.code)) return l.name;
  return {};
}

std::string LanguageNames::OwnName(std::string_view name) {
  // Only the exact column name matches: the code "ja" comes back as "ja", so codes go through Find
  // first.
  for (const Language& l : Known())
    if (name == l.name) return l.ownName;
  return std::string(name);
}

std::vector<std::string> LanguageNames::NamesAndCodes() {
  std::vector<std::string> all;
  for (const Language& l : Known()) {
    all.emplace_back(l.name);
    all.emplace_back(l.code);
  }
  return all;
}

}  // namespace zabo
