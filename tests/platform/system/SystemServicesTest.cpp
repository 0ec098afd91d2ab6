/*
 * Checks what SystemServices tells the game about its surroundings, and the DateTime arithmetic
 * and text forms beside it. Addresses, locale names and dates run through tables of accepted and
 * refused inputs, while the language test changes the process environment and puts it back
 * afterwards. GUIDs are checked for form, for uniqueness and for repeating under a fixed engine
 * seed.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <regex>
#include <set>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/system/DateTime.h"
#include "platform/system/SystemServices.h"

namespace zabo {
namespace {

TEST(SystemServicesTest, OnlyHttpAndHttpsAddressesAreOpened) {
  for (const char* url : {"https://example.com/support", "http://example.com", "HTTPS://A.B/c?d#e",
                          "https://user@example.com:8443/x"})
    EXPECT_TRUE(SystemServices::IsOpenableUrl(url)) << url;

  // Refused before anything is started, so no browser opens here.
  SystemServices system;
  // Besides other schemes, the list holds web addresses without a host and ones with a space, a
  // quote or a line break in them. The scheme alone is therefore not enough to pass.
  for (const char* url :
       {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/", "mailto:a@b.c",
        "example.com", "https://", "http:///path", "https://exa mple.com",
        "https://example.com/\"; rm -rf ~", "https://example.com/\nsecond", "-https://x.y"}) {
    // A new capture for each address, so the count of one warning belongs to that address alone.
    LogCapture log;
    EXPECT_FALSE(system.OpenURL(url)) << url;
    EXPECT_EQ(log.Count(LogLevel::Warning, "OpenURL refused"), 1) << url;
  }
}

TEST(SystemServicesTest, LanguageNameFromLocale) {
  // Case, separator and codeset must not matter, and Chinese is told apart by script or region. A
  // locale outside the known ones gives "Unknown" here, whereas SystemLanguage below answers "C"
  // with English.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"ja_JP", "Japanese"},
      {"ja", "Japanese"},
      {"en-US", "English"},
      {"fr_FR.UTF-8", "French"},
      {"DE", "German"},
      {"pt_BR", "Portuguese"},
      {"zh_CN", "ChineseSimplified"},
      {"zh-Hant-TW", "ChineseTraditional"},
      {"zh_HK", "ChineseTraditional"},
      {"nb_NO", "Norwegian"},
      {"tlh", "Unknown"},
      {"", "Unknown"},
  };
  for (const auto& [locale, name] : cases)
    EXPECT_EQ(SystemServices::LanguageNameFromLocale(locale), name) << locale;
}

// The house ad asks in the device's language; a locale that names none ("C") asks in English.
TEST(SystemServicesTest, SystemLanguageOfTheEnvironment) {
  const char* kept = std::getenv("LANG");
  // Copied because setenv may invalidate the pointer getenv returned; afterwards the pointer only
  // tells whether the variable was set at all.
  const std::string before = kept ? kept : "";
  const char* keptList = std::getenv("LANGUAGE");
  const std::string beforeList = keptList ? keptList : "";
  // A list left in LANGUAGE could add languages of its own to the answer, so LANG has to stand
  // alone.
  unsetenv("LANGUAGE");
  SystemServices system;
  for (const auto& [lang, name] : {std::pair{"fr_FR.UTF-8", "French"},
                                   {"zh_TW.UTF-8", "ChineseTraditional"},
                                   {"C", "English"},
                                   {"POSIX", "English"}}) {
    setenv("LANG", lang, 1);
    EXPECT_EQ(system.SystemLanguage(), name) << lang;
  }
  // An unset variable is removed again, not set to an empty text. LANGUAGE needs no such branch,
  // as it is already unset by now.
  if (kept)
    setenv("LANG", before.c_str(), 1);
  else
    unsetenv("LANG");
  if (keptList) setenv("LANGUAGE", beforeList.c_str(), 1);
}

TEST(SystemServicesTest, DeviceTexts) {
  SystemServices system;
  EXPECT_EQ(system.PlatformName(), "Linux");
  EXPECT_TRUE(system.OperatingSystem().starts_with("Linux ")) << system.OperatingSystem();
  EXPECT_FALSE(system.SystemLanguage().empty());
  EXPECT_TRUE(system.Now().IsValid());
}

TEST(SystemServicesTest, GuidsAreVersion4AndFollowTheEngineSeed) {
  // The third group must start with 4, the version, and the fourth with 8, 9, a or b, the variant
  // bits of a random GUID.
  const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  SystemServices system;
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    const std::string guid = system.NewGuid();
    EXPECT_TRUE(std::regex_match(guid, form)) << guid;
    seen.insert(guid);
  }
  EXPECT_EQ(seen.size(), 50u);

  // NewGuid is not handed the engine, so equal results show that it follows the seed of the engine
  // alive at the call. Each call builds a fresh engine with seed 42, which starts the sequence
  // over.
  auto seeded = [&] {
    Engine engine(EngineConfig{42, 0.02f});
    return system.NewGuid();
  };
  EXPECT_EQ(seeded(), seeded());
}

TEST(DateTimeTest, GeneralFormRoundTrip) {
  const DateTime t{2024, 2, 29, 7, 5, 9};
  EXPECT_EQ(SystemServices::FormatDateTime(t), "2024/02/29 07:05:09");
  EXPECT_EQ(SystemServices::ParseDateTime("2024/02/29 07:05:09"), t);
  EXPECT_EQ(DateTime::Parse(DateTime::Now().ToString())->IsValid(), true);
}

TEST(DateTimeTest, ParseAcceptsTheCommonFormsAndRejectsTheRest) {
  const DateTime fixed{1999, 1, 1, 12, 34, 56};
  for (const char* text : {"1999/01/01 12:34:56", "1999/1/1 12:34:56", "1999-01-01T12:34:56",
                           "1999.01.01 12:34:56", "  1999/01/01 12:34:56 "})
    EXPECT_EQ(DateTime::Parse(text), fixed) << text;
  // A date without a time is accepted and means midnight.
  EXPECT_EQ(DateTime::Parse("1999/01/01"), (DateTime{1999, 1, 1, 0, 0, 0}));
  for (const char* text : {"", "1999", "1999/13/01 00:00:00", "2023/02/29 00:00:00",
                           "1999/01/01 24:00:00", "1999/01/01 12:60:00", "1999/01-01 12:34:56",
                           "1999/01/01 12:34:56 PM", "abc", "0000/01/01 00:00:00"})
    EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTimeTest, SecondsBetweenDatesCrossMonthsAndLeapDays) {
  // One minute to the end of the 28th, then the whole of 29 February: 60 + 86400 = 86460 s. In a
  // year without a leap day it would be 60.
  EXPECT_EQ((DateTime{2024, 3, 1, 0, 0, 0}).SecondsSince({2024, 2, 28, 23, 59, 0}), 60 + 24 * 3600);
  EXPECT_EQ((DateTime{2000, 1, 1, 0, 0, 0}).SecondsSince({1999, 12, 31, 23, 59, 59}), 1);
  EXPECT_LT((DateTime{1999, 1, 1, 0, 0, 0}).SecondsSince({2000, 1, 1, 0, 0, 0}), 0);
}

}  // namespace
}  // namespace zabo
