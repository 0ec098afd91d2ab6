#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <tuple>

#include "platform/Log.h"
#include "platform/system/Localization.h"

namespace zabo {
namespace {

TEST(LocalizationTest, ReadsQuotedFieldsOfTheTermTable) {
  // A byte-order mark, CRLF rows, a comma, a doubled quote and line breaks inside quotes.
  const std::string csv =
      "\xEF\xBB\xBFTerm,English,Japanese\r\n"
      "Sold Out,Sold Out,売り切れ\r\n"
      "\"PointDialogLimitText\",\"Watched {0}, limit {1}\",\"本日の視聴 {0}/{1}\r\n回\"\r\n"
      "Quote,\"Say \"\"hi\"\"\",\"「こんにちは」\"\n"
      "\n"
      "NoJapanese,Only English,\n"
      "Last,\"a\nb\",\"最後\"";
  Localization l;
  ASSERT_TRUE(l.LoadText(csv));
  EXPECT_EQ(l.Languages(), (std::vector<std::string>{"English", "Japanese"}));
  l.SetLanguage("English");
  EXPECT_EQ(l.Translate("Sold Out"), "Sold Out");
  EXPECT_EQ(l.Translate("PointDialogLimitText"), "Watched {0}, limit {1}");
  EXPECT_EQ(l.Translate("Quote"), "Say \"hi\"");
  EXPECT_EQ(l.Translate("Last"), "a\nb");
  l.SetLanguage("Japanese");
  EXPECT_EQ(l.Translate("Sold Out"), "売り切れ");
  EXPECT_EQ(l.Translate("PointDialogLimitText"), "本日の視聴 {0}/{1}\n回");
  EXPECT_EQ(l.Translate("Quote"), "「こんにちは」");
  EXPECT_EQ(l.Translate("Last"), "最後");
}

TEST(LocalizationTest, MissingTermYieldsItselfAndAnEmptyCellEnglishWithOneWarning) {
  Localization l;
  // A row added later, with fewer cells than the table has languages.
  ASSERT_TRUE(
      l.LoadText("Term,English,Japanese,Korean\nNoJapanese,Only English,,한국어\n"
                 "Late,Later,後で\nNoEnglish,,,\n"));
  EXPECT_EQ(l.Languages(), (std::vector<std::string>{"English", "Japanese", "Korean"}));
  l.SetLanguage("Japanese");
  LogCapture log;
  EXPECT_EQ(l.Translate("Unknown term"), "Unknown term");
  EXPECT_EQ(l.Translate("Unknown term"), "Unknown term");
  EXPECT_EQ(l.Translate("NoJapanese"), "Only English");
  EXPECT_EQ(l.Translate("NoJapanese"), "Only English");
  EXPECT_EQ(l.Translate("NoEnglish"), "NoEnglish");
  l.SetLanguage("Korean");
  EXPECT_EQ(l.Translate("NoJapanese"), "한국어");
  EXPECT_EQ(l.Translate("Late"), "Later");
  EXPECT_EQ(log.Count(LogLevel::Warning, "Unknown term"), 1);
  EXPECT_EQ(
      log.Count(LogLevel::Warning, "no Japanese text for the term \"NoJapanese\"; the English"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "no Korean text for the term \"Late\""), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "NoEnglish"), 1);
}

TEST(LocalizationTest, BrokenTablesAreReportedNotFatal) {
  Localization l;
  LogCapture log;
  EXPECT_FALSE(l.LoadText("Key,English\nA,B\n"));
  EXPECT_EQ(log.Count(LogLevel::Error, "Term"), 1);
  EXPECT_FALSE(l.LoadFile("/nonexistent/terms.csv"));
}

TEST(LocalizationTest, RunawayQuoteIsReportedWhereItOpensAndLosesNoRow) {
  struct Case {
    const char* csv;
    const char* fault;  // the start of the one error logged
    std::vector<std::pair<std::string, std::string>> english, japanese;
  };
  const std::vector<Case> cases = {
      // The stray quote would close on D's opening quote and swallow C whole.
      {"Term,English,Japanese\nA,Alpha,アルファ\nB,\"Beta,ベータ\nC,Gamma,ガンマ\nD,\"Delta\","
       "デルタ\n",
       "t.csv: line 3: a quoted field runs into line 4",
       {{"A", "Alpha"}, {"B", "\"Beta"}, {"C", "Gamma"}, {"D", "Delta"}},
       {{"B", "ベータ"}, {"C", "ガンマ"}}},
      // The row it runs into has a text over two lines of its own; CRLF rows count alike.
      {"Term,English,Japanese\r\nA,\"Alpha,アルファ\r\nB,Beta,\"ベー\r\nタ\"\r\nC,Gamma,ガンマ\r\n",
       "t.csv: line 2: a quoted field runs into line 3",
       {{"A", "\"Alpha"}, {"B", "Beta"}, {"C", "Gamma"}},
       {{"A", "アルファ"}, {"B", "ベー\nタ"}}},
      // Never closed, and no line after it reads as a row of three columns.
      {"Term,English,Japanese\nA,Alpha,アルファ\nB,\"Beta\nC,Gamma\n",
       "t.csv: line 3: a quoted field is not closed by the end of the table",
       {{"A", "Alpha"}, {"B", "\"Beta"}, {"C", "Gamma"}},
       {{"A", "アルファ"}}},
      // Inside texts, lines that read as rows, but each text closes where a field ends.
      {"Term,English,Japanese\nA,\"one, two\nB,x,y\nfour, "
       "five\",\"ア\nC,z,w\nイ\"\nD,Gamma,ガンマ\n",
       nullptr,
       {{"A", "one, two\nB,x,y\nfour, five"}, {"B", "B"}, {"D", "Gamma"}},
       {{"A", "ア\nC,z,w\nイ"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.csv);
    Localization l;
    LogCapture log;
    EXPECT_EQ(l.LoadText(c.csv, "t.csv"), c.fault == nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), c.fault ? 1 : 0);
    if (c.fault) {
      EXPECT_EQ(log.Count(LogLevel::Error, c.fault), 1);
    }
    for (const auto& [language, texts] :
         {std::pair{"English", &c.english}, {"Japanese", &c.japanese}}) {
      l.SetLanguage(language);
      for (const auto& [term, text] : *texts) EXPECT_EQ(l.Translate(term), text) << term;
    }
  }
}

TEST(LocalizationTest, LanguageFromPreferredLocales) {
  const std::vector<std::string> offered = {
      "English", "Japanese", "ChineseSimplified", "ChineseTraditional", "Portuguese", "German"};
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"ja_JP"}, "Japanese"},
      {{"ja-JP.UTF-8"}, "Japanese"},
      {{"fr", "ja"}, "Japanese"},  // French is not offered; Japanese is the next choice
      {{"fr_FR"}, "English"},
      {{"en_US", "ja_JP"}, "English"},
      {{"zh_TW"}, "ChineseTraditional"},
      {{"zh_HK"}, "ChineseTraditional"},
      {{"zh-Hant"}, "ChineseTraditional"},
      {{"zh_CN"}, "ChineseSimplified"},
      {{"zh_SG"}, "ChineseSimplified"},
      {{"zh-Hans-HK"}, "ChineseSimplified"},  // the script goes before the region
      {{"zh"}, "ChineseSimplified"},
      {{"pt_BR"}, "Portuguese"},
      {{"pt"}, "Portuguese"},
      {{"C"}, "English"},
      {{}, "English"},
  };
  for (const auto& [locales, language] : cases)
    EXPECT_EQ(Localization::LanguageFromLocales(locales, offered), language)
        << (locales.empty() ? "(none)" : locales.front());
}

TEST(LocalizationTest, GivenLanguageBeatsTheKeptOneAndEitherMustBeOffered) {
  Localization l;
  ASSERT_TRUE(l.LoadText("Term,English,Japanese,Korean\nA,a,あ,아\n"));
  std::vector<std::string> changes;
  l.OnChanged().Add([&](const std::string& language) { changes.push_back(language); });
  l.ChooseLanguage("ko", "Japanese");
  EXPECT_EQ(l.CurrentLanguage(), "Korean");
  l.ChooseLanguage("", "Japanese");
  EXPECT_EQ(l.CurrentLanguage(), "Japanese");
  l.ChooseLanguage("JAPANESE");
  EXPECT_EQ(changes, (std::vector<std::string>{"Korean", "Japanese"}));  // only real changes
  LogCapture log;
  l.ChooseLanguage("German", "Korean");  // known, but the table has no German
  EXPECT_EQ(l.CurrentLanguage(), "Korean");
  l.ChooseLanguage("", "Klingon");  // a damaged preference: the system's locales decide
  EXPECT_TRUE(l.Offers(l.CurrentLanguage()));
  EXPECT_EQ(log.Count(LogLevel::Error, "\"German\" (--lang) is not in the term table"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "\"Klingon\" (the kept choice)"), 1);
}

// SDL reads the locales of a Unix desktop from LANG, then the list in LANGUAGE, each without its
// codeset and modifier ("zh_TW.UTF-8" reads "zh_TW"); LC_ALL and LC_MESSAGES it leaves alone.
TEST(LocalizationTest, SystemLocaleOfTheEnvironmentPicksTheLanguage) {
  struct Saved {
    std::string name;
    std::optional<std::string> value;
  };
  std::vector<Saved> saved;
  for (const char* name : {"LANG", "LANGUAGE"}) {
    const char* value = std::getenv(name);
    saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
  }
  unsetenv("LANGUAGE");
  Localization l;
  ASSERT_TRUE(
      l.LoadText("Term,English,Japanese,ChineseSimplified,ChineseTraditional,Portuguese\n"
                 "Start,Start,スタート,开始,開始,Jogar\n"));
  for (const auto& [lang, language, start] :
       {std::tuple{"zh_TW.UTF-8", "ChineseTraditional", "開始"},
        {"pt_BR.UTF-8", "Portuguese", "Jogar"},
        {"zh_CN.UTF-8", "ChineseSimplified", "开始"},
        {"C", "English", "Start"}}) {
    setenv("LANG", lang, 1);
    l.SetLanguage("Japanese");
    l.ChooseLanguage();
    EXPECT_EQ(l.CurrentLanguage(), language) << lang;
    EXPECT_EQ(l.Translate("Start"), start) << lang;
  }
  for (const Saved& s : saved)
    if (s.value)
      setenv(s.name.c_str(), s.value->c_str(), 1);
    else
      unsetenv(s.name.c_str());
}

TEST(LocalizationTest, ShippedTableLoadsAndOverrideWins) {
  Localization l;
  LogCapture log;
  ASSERT_TRUE(l.LoadFile(Localization::DefaultTablePath()));
  EXPECT_EQ(log.Count(LogLevel::Warning, ""), 0);  // no duplicate terms
  l.ChooseLanguage("Japanese");
  EXPECT_EQ(l.CurrentLanguage(), "Japanese");
  EXPECT_EQ(l.Translate("TestAdClose"), "閉じる");
  for (const char* language :
       {"ChineseSimplified", "ChineseTraditional", "Korean", "Spanish", "Portuguese", "French",
        "German", "Italian", "Russian", "Indonesian"})
    EXPECT_TRUE(l.Offers(language)) << language;
}

// A translation that drops or renames a "{0}" would show the mark, or lose the value.
TEST(LocalizationTest, EveryTranslationOfTheShippedTableKeepsTheEnglishPlaceholders) {
  Localization l;
  ASSERT_TRUE(l.LoadFile(Localization::DefaultTablePath()));
  const auto marks = [](const std::string& text) {
    std::multiset<std::string> found;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
      if (const auto end = text.find('}', at); end != std::string::npos)
        found.insert(text.substr(at, end - at + 1));
    return found;
  };
  Localization english;
  ASSERT_TRUE(english.LoadFile(Localization::DefaultTablePath()));
  LogCapture quiet;
  for (const std::string& language : l.Languages()) {
    l.SetLanguage(language);
    for (const std::string& term : l.Terms())
      EXPECT_EQ(marks(l.Translate(term)), marks(english.Translate(term)))
          << language << " " << term;
  }
}

}  // namespace
}  // namespace zabo
