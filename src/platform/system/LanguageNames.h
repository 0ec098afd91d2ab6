#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zabo {

// The languages the game knows how to name: the column name of the term table (in English),
// the short code a player may type (BCP 47), and the name a speaker of it reads it by, which is
// how the settings show it. Which of them the game offers is the term table's choice.
class LanguageNames {
 public:
  struct Language {
    const char* name;     // "ChineseTraditional"
    const char* code;     // "zh-Hant"
    const char* ownName;  // "繁體中文"
  };

  static const std::vector<Language>& Known();
  // The column name for a name or a code, either in any letter case ("japanese", "ja", "PT-br");
  // empty when neither.
  static std::string Find(std::string_view nameOrCode);
  // The name the language goes by in itself; `name` itself for one the game does not know.
  static std::string OwnName(std::string_view name);
  // Every name and code, for a command line that lists what it takes.
  static std::vector<std::string> NamesAndCodes();
};

}  // namespace zabo
