#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zabo {

// Where a line may end inside one paragraph of text (no "\n" in it), by the rules of the
// language (a column name of the term table): Unicode line breaking as ICU gives it for the
// language's locale, Japanese in ICU's phrase mode, Korean words kept whole. On the desktop ICU
// answers; the page, which has no ICU, reads ICU's answers for every text of the term table from
// LineBreakTable.
class LineBreaks {
 public:
  // Byte offsets after which a line may end, ascending; the paragraph's end is always the last.
  static std::vector<std::size_t> Opportunities(std::string_view paragraph,
                                                std::string_view language);
  // ICU's answer, where the build has ICU (not the page); `paragraph`'s end alone otherwise.
  static std::vector<std::size_t> FromIcu(std::string_view paragraph, std::string_view language);
  // ICU's locale for a language: "ja@lw=phrase", "zh_Hant", "pt_BR", "en" for one unknown.
  static std::string IcuLocale(std::string_view language);
  static bool HasIcu();
};

}  // namespace zabo
