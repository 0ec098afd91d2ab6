#include "platform/system/Localization.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/Log.h"
#include "platform/system/LanguageNames.h"
#include "platform/system/SystemServices.h"
#include "platform/system/TextLanguage.h"

namespace zabo {
namespace {

using Record = std::vector<std::string>;

// RFC 4180 records. Line breaks may be LF or CRLF; inside quotes a CRLF is read as LF, so that a
// table saved on Windows gives the same texts.
//
// A quoted field may run over several lines (the Japanese texts break lines that way), which makes
// one stray quote swallow every row up to the next quote without a word. That next quote mostly
// opens a field of a later row, so text follows it, where a real closing quote has a separator or
// the line's end after it. Hence a quote runs away when it is never closed, or when text follows
// the quote that closes it after the field has run into a line that reads as a whole row starting
// with a term (once the header has said how many columns a row has). Such a quote is reported
// with the line it opened on and read as a plain character, and reading goes on from there, so
// the rows after it are kept.
struct CsvReader {
  std::string_view text;
  std::size_t pos = 0;
  int line = 1;
  std::size_t width = 0;  // columns of a row; none known while the header is read
  std::vector<std::string> faults;

  bool AtEnd() const { return pos >= text.size(); }

  // False at the end of the text.
  bool Next(Record& record) {
    record.clear();
    if (AtEnd()) return false;
    std::string field;
    while (true) {
      if (!AtEnd() && text[pos] == '"') ReadQuoted(field);
      // Anything between the closing quote and the separator is taken as it stands: lenient
      // for hand-edited tables, and nothing is lost.
      while (!AtEnd() && text[pos] != ',' && text[pos] != '\n' && text[pos] != '\r')
        field += text[pos++];
      record.push_back(std::move(field));
      field.clear();
      if (AtEnd()) return true;
      const char c = text[pos++];
      if (c == ',') continue;
      if (c == '\r' && !AtEnd() && text[pos] == '\n') ++pos;
      ++line;
      return true;
    }
  }

 private:
  // Reads the quoted field at `pos` into `field`, up to its closing quote. A quote that runs away
  // is noted and `pos` and `line` are left on it, `field` empty, to be read again as plain text.
  void ReadQuoted(std::string& field) {
    const std::size_t quote = pos;
    const int startLine = line;
    int rowLine = 0;  // the first line inside the field that reads as a row of its own
    ++pos;
    while (true) {
      if (AtEnd()) return RunAway(field, quote, startLine, "is not closed by the end of the table");
      const char c = text[pos++];
      if (c == '"') {
        if (!AtEnd() && text[pos] == '"') {
          field += '"';
          ++pos;
          continue;
        }
        if (rowLine == 0 || AtEnd() || text[pos] == ',' || text[pos] == '\n' || text[pos] == '\r')
          return;
        return RunAway(
            field, quote, startLine,
            "runs into line " + std::to_string(rowLine) + ", which reads as a row of its own");
      }
      if (c == '\r' && !AtEnd() && text[pos] == '\n') continue;  // the LF adds the break
      field += c;
      if (c != '\n') continue;
      ++line;
      if (width > 0 && rowLine == 0 && ReadsAsRow(pos)) rowLine = line;
    }
  }

  void RunAway(std::string& field, std::size_t quote, int startLine, const std::string& how) {
    faults.push_back("line " + std::to_string(startLine) + ": a quoted field " + how +
                     "; its quote is read as a plain character");
    field.clear();
    pos = quote;
    line = startLine;
  }

  // Whether the line at `at` holds exactly one row of `width` fields whose first field could be a
  // term: plain ASCII without a quote, not blank. Every quote must open a field, and close it
  // before the separator, except for one that opens the last field and runs on past the line. A
  // line that carries the closing quote of a field running over several lines has that quote inside
  // a field, so it never reads as a row.
  bool ReadsAsRow(std::size_t at) const {
    std::size_t fields = 0;
    std::size_t p = at;
    const auto lineEnd = [&](std::size_t i) {
      return i >= text.size() || text[i] == '\n' || text[i] == '\r';
    };
    while (true) {
      const std::size_t fieldStart = p;
      ++fields;
      if (p < text.size() && text[p] == '"') {
        if (fields == 1) return false;
        ++p;
        while (true) {
          if (lineEnd(p)) return fields == width;
          if (text[p++] != '"') continue;
          if (p < text.size() && text[p] == '"') {
            ++p;
            continue;
          }
          break;
        }
        if (!lineEnd(p) && text[p] != ',') return false;
      } else {
        while (!lineEnd(p) && text[p] != ',') {
          const auto c = static_cast<unsigned char>(text[p]);
          if (c == '"') return false;
          if (fields == 1 && (c < 0x20 || c >= 0x7F)) return false;
          ++p;
        }
        if (fields == 1) {
          const std::string_view term = text.substr(fieldStart, p - fieldStart);
          if (term.empty() || term.front() == ' ' || term.back() == ' ') return false;
        }
      }
      if (lineEnd(p)) return fields == width;
      ++p;  // the separator
    }
  }
};

bool IsBlank(const Record& record) {
  return std::all_of(record.begin(), record.end(), [](const std::string& f) { return f.empty(); });
}

}  // namespace

std::string Localization::LanguageFromLocales(const std::vector<std::string>& locales,
                                              const std::vector<std::string>& available) {
  for (const auto& locale : locales) {
    const std::string name = SystemServices::LanguageNameFromLocale(locale);
    if (std::find(available.begin(), available.end(), name) != available.end()) return name;
  }
  return kEnglish;
}

std::vector<std::string> Localization::SystemLocales() {
  std::vector<std::string> locales;
  SDL_Locale* list = SDL_GetPreferredLocales();
  if (!list) return locales;
  for (const SDL_Locale* l = list; l->language; ++l) {
    std::string name = l->language;
    if (l->country) name += std::string("_") + l->country;
    locales.push_back(std::move(name));
  }
  SDL_free(list);
  return locales;
}

std::filesystem::path Localization::DefaultTablePath() {
  return std::filesystem::path(ZABO_ASSET_DIR) / "i18n" / "terms.csv";
}

bool Localization::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    terms_.clear();
    languages_.clear();
    Log::Error("Cannot read the term table " + file.string());
    return false;
  }
  std::ostringstream content;
  content << in.rdbuf();
  return LoadText(content.str(), file.filename().string());
}

bool Localization::LoadText(std::string_view csv, std::string_view source) {
  terms_.clear();
  languages_.clear();
  warned_.clear();
  if (csv.starts_with("\xEF\xBB\xBF")) csv.remove_prefix(3);
  CsvReader reader;
  reader.text = csv;
  Record header;
  if (!reader.Next(header) || header.empty() || header[0] != "Term") {
    Log::Error(std::string(source) + ": the first row must start with the column \"Term\"");
    return false;
  }
  languages_.assign(header.begin() + 1, header.end());
  reader.width = header.size();
  Record record;
  while (true) {
    const int line = reader.line;
    if (!reader.Next(record)) break;
    if (IsBlank(record)) continue;
    record.resize(header.size());
    std::string term = record[0];
    std::vector<std::string> texts(record.begin() + 1, record.end());
    if (!terms_.emplace(term, std::move(texts)).second)
      Log::Warning(std::string(source) + ": line " + std::to_string(line) + ": term \"" + term +
                   "\" appears again; the first row is kept");
  }
  for (const auto& fault : reader.faults) Log::Error(std::string(source) + ": " + fault);
  return reader.faults.empty();
}

void Localization::ChooseLanguage(std::string_view given, std::string_view stored) {
  for (const auto& [wanted, from] : {std::pair{given, "--lang"}, {stored, "the kept choice"}}) {
    if (wanted.empty()) continue;
    const std::string name = LanguageNames::Find(wanted);
    if (Offers(name)) {
      SetLanguage(name);
      Log::Info("Language " + name + " (" + from + ")");
      return;
    }
    Log::Error("The language \"" + std::string(wanted) + "\" (" + from +
               ") is not in the term table; it is passed over");
  }
  const std::vector<std::string> locales = SystemLocales();
  SetLanguage(LanguageFromLocales(locales, languages_));
  Log::Info("Language " + language_ + ", from the system's first locale: " +
            (locales.empty() ? std::string("none") : "\"" + locales.front() + "\""));
}

void Localization::SetLanguage(std::string language) {
  // The texts' language follows the table set last, even to the language it had.
  TextLanguage::Set(language);
  if (language == language_) return;
  language_ = std::move(language);
  warned_.clear();
  shownBefore_ = std::exchange(shown_, {});
  onChanged_.Raise(language_);
}

bool Localization::Offers(std::string_view language) const {
  return !language.empty() &&
         std::find(languages_.begin(), languages_.end(), language) != languages_.end();
}

bool Localization::HasTerm(std::string_view term) const {
  return terms_.contains(term);
}

std::vector<std::string> Localization::Terms() const {
  std::vector<std::string> terms;
  for (const auto& [term, texts] : terms_) terms.push_back(term);
  return terms;
}

std::string Localization::Translate(std::string_view term) const {
  const auto it = terms_.find(term);
  const auto cell = [&](std::string_view language) -> const std::string* {
    const auto column = std::find(languages_.begin(), languages_.end(), language);
    if (it == terms_.end() || column == languages_.end()) return nullptr;
    const std::string& text = it->second[column - languages_.begin()];
    return text.empty() ? nullptr : &text;
  };
  if (const std::string* text = cell(language_)) {
    shown_.try_emplace(*text, term);
    return *text;
  }
  const std::string* english = language_ == kEnglish ? nullptr : cell(kEnglish);
  if (warned_.insert(std::string(term)).second)
    Log::Warning("Localization: no " + language_ + " text for the term \"" + std::string(term) +
                 "\"" + (english ? "; the English one is shown" : ""));
  return english ? *english : std::string(term);
}

std::optional<std::string> Localization::TermShownBefore(std::string_view shown) const {
  if (const auto it = shownBefore_.find(shown); it != shownBefore_.end()) return it->second;
  return std::nullopt;
}

std::string Localization::Filled(std::string text, const std::string& value) {
  if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}

}  // namespace zabo
