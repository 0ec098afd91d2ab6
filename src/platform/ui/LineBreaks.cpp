#include "platform/ui/LineBreaks.h"

#include "platform/system/LanguageNames.h"
#include "platform/ui/LineBreakTable.h"

namespace zabo {

std::string LineBreaks::IcuLocale(std::string_view language) {
  // Phrase mode keeps Japanese words and their particles together ("アイテムを|使うと、").
  if (language == "Japanese") return "ja@lw=phrase";
  for (const auto& known : LanguageNames::Known())
    if (language == known.name) {
      std::string locale = known.code;
      for (char& c : locale)
        if (c == '-') c = '_';
      return locale;
    }
  return "en";
}

std::vector<std::size_t> LineBreaks::Opportunities(std::string_view paragraph,
                                                   std::string_view language) {
  if (paragraph.empty()) return {0};
  if (HasIcu()) return FromIcu(paragraph, language);
  if (auto breaks = LineBreakTable::Shared().Find(paragraph, language)) return *breaks;
  // A text the table does not know (a name typed at run time): its spaces.
  std::vector<std::size_t> breaks;
  for (std::size_t i = 0; i + 1 < paragraph.size(); ++i)
    if (paragraph[i] == ' ' && paragraph[i + 1] != ' ') breaks.push_back(i + 1);
  breaks.push_back(paragraph.size());
  return breaks;
}

}  // namespace zabo
