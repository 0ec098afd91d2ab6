// Prints ICU's line breaks for every paragraph of every text of the term table, in every language
// of the table, as the rows of LineBreakTable: the page's copy of what the desktop asks ICU.
// A test holds the shipped table to what ICU answers, so a changed term is noticed.
#include <iostream>
#include <set>
#include <string>

#include "platform/Log.h"
#include "platform/system/Localization.h"
#include "platform/ui/LineBreakTable.h"
#include "platform/ui/LineBreaks.h"

int main() {
  using namespace zabo;
  Log::SetLevel(LogLevel::Error);  // a cell that shows the English text is no concern here
  Localization texts;
  if (!texts.LoadFile(Localization::DefaultTablePath())) return 1;
  std::set<std::string> rows;
  for (const std::string& language : texts.Languages()) {
    texts.SetLanguage(language);
    for (const std::string& term : texts.Terms())
      for (const std::string& paragraph : LineBreakTable::Paragraphs(texts.Translate(term)))
        rows.insert(
            LineBreakTable::Row(language, paragraph, LineBreaks::FromIcu(paragraph, language)));
  }
  for (const std::string& row : rows) std::cout << row << '\n';
  return 0;
}
