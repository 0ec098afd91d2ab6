#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zabo {

// Texts in the player's language, looked up by term in the term table assets/i18n/terms.csv:
// a CSV file (RFC 4180 quoting, UTF-8, optional byte-order mark) whose header row is "Term"
// followed by one column per language, named in English ("English", "Japanese", ...).
//
// The current language is chosen once at start from the system's preferred locales, or from
// --lang. A term the table lacks (or lacks in the current language) yields the term itself and
// one warning per term. Main thread only.
class Localization {
 public:
  static constexpr const char* kEnglish = "English";
  static constexpr const char* kJapanese = "Japanese";

  // The first locale whose language the game is written for decides: "ja", "ja_JP", "ja-JP.UTF-8"
  // give Japanese, "en..." gives English; with neither in the list, English.
  static std::string LanguageFromLocales(const std::vector<std::string>& locales);
  // The system's preferred locales, most preferred first ("ja_JP", "en", ...).
  static std::vector<std::string> SystemLocales();
  static std::filesystem::path DefaultTablePath();
  // The text with its first "{0}" replaced by `value`, as the terms mark where a value goes.
  static std::string Filled(std::string text, const std::string& value);

  // Replaces the table. On failure (missing file, no "Term" column) an error is logged and the
  // table is left empty. A quote that opens a field and runs away (never closed, or closed where
  // no field ends after running into a line that reads as a row of its own) is logged with the
  // line it opened on and read as a plain character; every row is still read, and false is
  // returned.
  bool LoadFile(const std::filesystem::path& file);
  bool LoadText(std::string_view csv, std::string_view source = "terms.csv");

  // `language` ("English" or "Japanese") when given, otherwise from SystemLocales().
  void ChooseLanguage(std::string_view language = {});
  void SetLanguage(std::string language);
  const std::string& CurrentLanguage() const { return language_; }
  const std::vector<std::string>& Languages() const { return languages_; }

  bool HasTerm(std::string_view term) const;
  std::string Translate(std::string_view term) const;

 private:
  std::string language_ = kEnglish;
  std::vector<std::string> languages_;                                  // column order
  std::map<std::string, std::vector<std::string>, std::less<>> terms_;  // per language
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace zabo
