#pragma once

#include <string>

namespace zabo {

// The language the texts on screen are in, by the term table's column name ("Japanese"), for
// what lays them out and draws them: the line-breaking rules and the font's regional glyph
// forms. Localization keeps it up to date. Main thread only.
class TextLanguage {
 public:
  static const std::string& Get();
  static void Set(std::string language);
};

}  // namespace zabo
