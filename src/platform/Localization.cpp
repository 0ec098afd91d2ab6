/*
 * Loads a CSV table of terms and their texts, one column per language, and looks up the text for
 * the current language. LoadFile reads the bytes and hands them to LoadText, which replaces the
 * whole table using CsvReader. ChooseLanguage sets the language from an explicit code or from the
 * system's locales; the table and the language may be set in either order, since Translate matches
 * them at each lookup. A lookup that finds no text returns the term itself and warns once.
 */
#include "platform/Localization.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/Log.h"

namespace zabo {
namespace {

using Record = std::vector<std::string>;

// RFC 4180 records. Line breaks may be LF or CRLF; inside quotes a CRLF is read as LF, so that a
// table saved on Windows gives the same texts. Stops at an unclosed quote and says where.
struct CsvReader {
  // A view only: the text behind it must outlive the reader.
  std::string_view text;
  std::size_t pos = 0;
  int line = 1;
  std::string error;

  bool AtEnd() const { return pos >= text.size(); }

  // False at the end of the text or on an error.
  bool Next(Record& record) {
    // A false return can leave some fields of an unfinished record behind, so callers test `error`
    // to tell a broken quote from the end of the text.
    record.clear();
    if (AtEnd()) return false;
    std::string field;
    while (true) {
      if (!AtEnd() && text[pos] == '"') {
        const int startLine = line;
        ++pos;
        while (true) {
          if (AtEnd()) {
            error = "a quoted field opened on line " + std::to_string(startLine) + " is not closed";
            return false;
          }
          const char c = text[pos++];
          if (c == '"') {
            // A doubled quote stands for one: "a""b" in the table gives a"b.
            if (!AtEnd() && text[pos] == '"') {
              field += '"';
              ++pos;
            } else {
              break;
            }
          } else if (c == '\r' && !AtEnd() && text[pos] == '\n') {
            field += '\n';
            ++pos;
            ++line;
          } else {
            if (c == '\n') ++line;
            field += c;
          }
        }
        // Anything between the closing quote and the separator is taken as it stands: lenient
        // for hand-edited tables, and nothing is lost.
      }
      while (!AtEnd() && text[pos] != ',' && text[pos] != '\n' && text[pos] != '\r')
        field += text[pos++];
      record.push_back(std::move(field));
      field.clear();
      // A trailing comma still yields an empty last field ("a," gives "a" and ""), while a final
      // line break adds no extra record, because the next call starts at the end.
      if (AtEnd()) return true;
      const char c = text[pos++];
      if (c == ',') continue;
      if (c == '\r' && !AtEnd() && text[pos] == '\n') ++pos;
      ++line;
      return true;
    }
  }
};

// Cuts the locale at its first separator: "ja_JP.UTF-8" gives "ja" and "EN-us" gives "en".
std::string LowerLanguageCode(std::string_view locale) {
  std::string code;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return code;
}

// An empty line is read as one empty field, and a line of bare commas as several; both count as
// blank.
bool IsBlank(const Record& record) {
  return std::all_of(record.begin(), record.end(), [](const std::string& f) { return f.empty(); });
}

}  // namespace

std::string Localization::LanguageFromLocales(const std::vector<std::string>& locales) {
  // The user's order decides: "fr_FR", "ja_JP", "en_US" gives Japanese, as French is passed over.
  for (const auto& locale : locales) {
    const std::string code = LowerLanguageCode(locale);
    if (code == "ja") return kJapanese;
    if (code == "en") return kEnglish;
  }
  return kEnglish;
}

std::vector<std::string> Localization::SystemLocales() {
  std::vector<std::string> locales;
  SDL_Locale* list = SDL_GetPreferredLocales();
  if (!list) return locales;
  // SDL ends the array with an entry whose language is null, and the whole list is released by one
  // SDL_free.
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
  // Binary, so that line breaks reach CsvReader unchanged on every platform.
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
  // Spreadsheet programs may put a UTF-8 byte order mark first; left in, it would make the first
  // column name differ from "Term".
  if (csv.starts_with("\xEF\xBB\xBF")) csv.remove_prefix(3);
  CsvReader reader;
  reader.text = csv;
  Record header;
  if (!reader.Next(header) || header.empty() || header[0] != "Term") {
    Log::Error(std::string(source) + ": the first row must start with the column \"Term\"");
    return false;
  }
  languages_.assign(header.begin() + 1, header.end());
  Record record;
  while (true) {
    // Taken before reading, because a record with quoted line breaks ends on a later line than the
    // one to report.
    const int line = reader.line;
    if (!reader.Next(record)) break;
    if (IsBlank(record)) continue;
    // Gives each row one text per language, which Translate's indexing relies on: under
    // "Term,ja,en" a row of two fields gains an empty third, and a fourth field is dropped.
    record.resize(header.size());
    std::string term = record[0];
    std::vector<std::string> texts(record.begin() + 1, record.end());
    if (!terms_.emplace(term, std::move(texts)).second)
      Log::Warning(std::string(source) + ": line " + std::to_string(line) + ": term \"" + term +
                   "\" appears again; the first row is kept");
  }
  // The rows read before the unclosed quote stay usable although the result is false.
  if (!reader.error.empty()) {
    Log::Error(std::string(source) + ": " + reader.error + "; the rows after it are not read");
    return false;
  }
  return true;
}

void Localization::ChooseLanguage(std::string_view language) {
  if (!language.empty())
    SetLanguage(std::string(language));
  else
    SetLanguage(LanguageFromLocales(SystemLocales()));
}

void Localization::SetLanguage(std::string language) {
  language_ = std::move(language);
  // A term reported for the old language may be missing in the new one too, and is then reported
  // again.
  warned_.clear();
}

bool Localization::HasTerm(std::string_view term) const {
  return terms_.contains(term);
}

std::string Localization::Translate(std::string_view term) const {
  const auto column = std::find(languages_.begin(), languages_.end(), language_);
  if (auto it = terms_.find(term); it != terms_.end() && column != languages_.end()) {
    // Column 0 of `languages_` is the first column after "Term", and the texts are stored with the
    // same offset.
    const std::string& text = it->second[column - languages_.begin()];
    if (!text.empty()) return text;
  }
  if (warned_.insert(std::string(term)).second)
    Log::Warning("Localization: no " + language_ + " text for the term \"" + std::string(term) +
                 "\"");
  return std::string(term);
}

}  // namespace zabo
