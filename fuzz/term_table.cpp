// Any bytes as the term table. Whatever they hold, loading must end, refuse only with an error
// logged, and place every line it reports inside the text. The same bytes cut into the cells of a
// table written out with every cell quoted must load without a word and give each text back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"
#include "platform/system/Localization.h"

namespace {

void LoadAsItComes(std::string_view csv) {
  zabo::LogCapture log;
  zabo::Localization texts;
  const bool loaded = texts.LoadText(csv, "fuzz.csv");
  if (!loaded && log.Count(zabo::LogLevel::Error, "") == 0) std::abort();

  // A row ends at LF, CRLF or a lone CR.
  long lines = 1;
  for (std::size_t i = 0; i < csv.size(); ++i)
    lines += csv[i] == '\n' || (csv[i] == '\r' && (i + 1 == csv.size() || csv[i + 1] != '\n'));
  for (const auto& entry : log.Lines()) {
    const auto at = entry.message.find(": line ");
    if (at == std::string::npos) continue;
    const long line = std::strtol(entry.message.c_str() + at + 7, nullptr, 10);
    if (line < 1 || line > lines) std::abort();
  }

  for (const auto& language : texts.Languages()) {
    texts.SetLanguage(language);
    texts.Translate("Term");
  }
}

std::string Quoted(std::string_view cell) {
  std::string out = "\"";
  for (char c : cell) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

// Cells are cut at tabs, three to a row: term, English, Japanese. A CR is left out, since a
// quoted CRLF reads as LF.
void LoadWellFormed(std::string_view bytes) {
  std::vector<std::string> cells(1);
  for (char c : bytes) {
    if (c == '\t')
      cells.emplace_back();
    else if (c != '\r')
      cells.back() += c;
  }
  while (cells.size() % 3 != 0) cells.emplace_back();

  std::string csv = "Term,English,Japanese\n";
  std::map<std::string, std::string> english;  // the first row of each term counts
  for (std::size_t i = 0; i < cells.size(); i += 3) {
    csv += Quoted(cells[i]) + "," + Quoted(cells[i + 1]) + "," + Quoted(cells[i + 2]) + "\n";
    if (!(cells[i].empty() && cells[i + 1].empty() && cells[i + 2].empty()))
      english.emplace(cells[i], cells[i + 1]);
  }
  zabo::LogCapture log;
  zabo::Localization texts;
  if (!texts.LoadText(csv, "fuzz.csv") || log.Count(zabo::LogLevel::Error, "") != 0) std::abort();
  texts.SetLanguage(zabo::Localization::kEnglish);
  for (const auto& [term, text] : english)
    if (!texts.HasTerm(term) || (!text.empty() && texts.Translate(term) != text)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  LoadAsItComes(bytes);
  LoadWellFormed(bytes);
  return 0;
}
