#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"

namespace zabo {

// Texts in the player's language, looked up by term in the term table assets/i18n/terms.csv:
// a CSV file (RFC 4180 quoting, UTF-8, optional byte-order mark) whose header row is "Term"
// followed by one column per language, named in English ("English", "Japanese", ...).
//
// Which languages there are is the table's: every column after "Term". The current language is
// chosen at start (ChooseLanguage) and may be changed by the player at any time; OnChanged tells
// whoever shows texts. A cell left empty falls back to the English text, a term the table lacks
// yields the term itself, each with one warning per term. Main thread only.
class Localization {
 public:
  static constexpr const char* kEnglish = "English";
  static constexpr const char* kJapanese = "Japanese";
  // The preference that keeps the player's choice of language, by its column name.
  static constexpr const char* kChoiceKey = "Language";

  // The first locale whose language is one of `available` decides: "ja", "ja_JP", "ja-JP.UTF-8"
  // give Japanese, "zh_TW" and "zh-Hant" Traditional Chinese, "zh_CN" and "zh" Simplified,
  // "pt_BR" and "pt" Portuguese; with none of them in the list, English.
  static std::string LanguageFromLocales(const std::vector<std::string>& locales,
                                         const std::vector<std::string>& available);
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

  // The first of: `given` (--lang, a name or a code), `stored` (the player's choice), the best
  // match of SystemLocales() among the table's languages, English. A given or stored language
  // the table lacks is logged and passed over.
  void ChooseLanguage(std::string_view given = {}, std::string_view stored = {});
  // Sets the language and, when it changes, raises OnChanged.
  void SetLanguage(std::string language);
  // Whether the table has a column for `language`.
  bool Offers(std::string_view language) const;
  // Called after every change of the current language, with the new one.
  Event<const std::string&>& OnChanged() { return onChanged_; }
  const std::string& CurrentLanguage() const { return language_; }
  const std::vector<std::string>& Languages() const { return languages_; }

  bool HasTerm(std::string_view term) const;
  // Every term of the table, in alphabetical order.
  std::vector<std::string> Terms() const;
  std::string Translate(std::string_view term) const;
  // The term whose translation in the language before the last change was `shown`, if this
  // table served that text: how the texts on screen find what to say in the new language.
  std::optional<std::string> TermShownBefore(std::string_view shown) const;

 private:
  std::string language_ = kEnglish;
  std::vector<std::string> languages_;                                  // column order
  std::map<std::string, std::vector<std::string>, std::less<>> terms_;  // per language
  mutable std::set<std::string, std::less<>> warned_;
  Event<const std::string&> onChanged_;
  // Text served -> term, in the current language and in the one before.
  mutable std::map<std::string, std::string, std::less<>> shown_, shownBefore_;
};

}  // namespace zabo
