/*
 * Answers the game's questions about the device through SDL, the operating system and the engine.
 * OpenURL lets an address through only after IsOpenableUrl has passed it, and SystemLanguage feeds
 * the first system locale to LanguageNameFromLocale. NewGuid is the one method here that touches
 * engine state, since it advances the engine's random sequence when there is an engine.
 */
#include "platform/system/SystemServices.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <random>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/utsname.h>
#endif

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/system/Localization.h"
#include "platform/system/Random.h"

namespace zabo {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

struct LanguageName {
  const char* code;
  const char* name;
};

// The languages a phone reports, named the way the game's data names them.
constexpr LanguageName kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},
    {"be", "Belarusian"},    {"bg", "Bulgarian"},     {"ca", "Catalan"},
    {"cs", "Czech"},         {"da", "Danish"},        {"nl", "Dutch"},
    {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
    {"el", "Greek"},         {"he", "Hebrew"},        {"iw", "Hebrew"},
    {"hi", "Hindi"},         {"hu", "Hungarian"},     {"is", "Icelandic"},
    {"id", "Indonesian"},    {"in", "Indonesian"},    {"it", "Italian"},
    {"ja", "Japanese"},      {"ko", "Korean"},        {"lv", "Latvian"},
    {"lt", "Lithuanian"},    {"nb", "Norwegian"},     {"nn", "Norwegian"},
    {"no", "Norwegian"},     {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},      {"ru", "Russian"},       {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sh", "SerboCroatian"},
    {"sk", "Slovak"},        {"sl", "Slovenian"},     {"es", "Spanish"},
    {"sv", "Swedish"},       {"th", "Thai"},          {"tr", "Turkish"},
    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
};

// The script decides before the region does: "-Hans-HK" is simplified although Hong Kong alone
// would mean traditional. With neither a script nor one of the three regions the answer is
// simplified.
bool IsTraditionalChinese(std::string_view rest) {
  const std::string lower = Lower(rest);
  if (lower.find("hant") != std::string::npos) return true;
  if (lower.find("hans") != std::string::npos) return false;
  for (const char* region : {"tw", "hk", "mo"})
    for (std::size_t at = lower.find(region); at != std::string::npos;
         at = lower.find(region, at + 1)) {
      // A region counts only as a whole part, so "_TW.UTF-8" matches, with '_' before it and '.'
      // after, while the same two letters inside a longer word do not.
      const bool startsPart = at > 0 && (lower[at - 1] == '_' || lower[at - 1] == '-');
      const bool endsPart =
          at + 2 == lower.size() || !std::isalpha(static_cast<unsigned char>(lower[at + 2]));
      if (startsPart && endsPart) return true;
    }
  return false;
}

}  // namespace

bool SystemServices::IsOpenableUrl(std::string_view url) {
  // No blanks or control characters: an opener would split or misread them.
  if (std::any_of(url.begin(), url.end(), [](char c) {
        // Compared as unsigned, because where char is signed the bytes from 0x80 up would be
        // negative and count as control characters.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
      }))
    return false;
  const std::string lower = Lower(url.substr(0, std::min<std::size_t>(url.size(), 8)));
  std::size_t hostStart;
  if (lower.starts_with("https://"))
    hostStart = 8;
  else if (lower.starts_with("http://"))
    hostStart = 7;
  else
    return false;
  const std::string_view rest = url.substr(hostStart);
  const std::size_t hostEnd = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, hostEnd);
  if (const auto at = authority.rfind('@'); at != std::string_view::npos)
    authority.remove_prefix(at + 1);
  return !authority.empty() && authority.front() != ':';
}

bool SystemServices::OpenURL(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Warning("OpenURL refused \"" + std::string(url) +
                 "\": only http and https addresses are opened");
    return false;
  }
  if (!openBrowser_) {
    Log::Info("OpenURL " + std::string(url) + " (no browser in this run)");
    return true;
  }
  // The copy supplies the terminating null that a string_view does not promise.
  if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    Log::Error("OpenURL could not open " + std::string(url) + ": " + SDL_GetError());
    return false;
  }
  return true;
}

std::string SystemServices::LanguageNameFromLocale(std::string_view locale) {
  // Cuts at the first separator: "ja_JP.UTF-8" gives "ja". Without one, split is npos and the
  // whole text is the code.
  const std::size_t split = locale.find_first_of("_-.@");
  const std::string code = Lower(locale.substr(0, split));
  if (code == "zh") {
    const std::string_view rest = split == std::string_view::npos ? "" : locale.substr(split);
    return IsTraditionalChinese(rest) ? "ChineseTraditional" : "ChineseSimplified";
  }
  for (const auto& language : kLanguages)
    if (code == language.code) return language.name;
  return "Unknown";
}

std::string SystemServices::SystemLanguage() const {
  // A locale no language goes by ("C", "POSIX") reads as English: that is what such a system
  // shows, and a service asked in "Unknown" can only guess.
  const auto locales = Localization::SystemLocales();
  const std::string name = locales.empty() ? "Unknown" : LanguageNameFromLocale(locales.front());
  return name == "Unknown" ? "English" : name;
}

std::string SystemServices::PlatformName() const {
  return SDL_GetPlatform();
}

std::string SystemServices::OperatingSystem() const {
#if defined(__unix__) || defined(__APPLE__)
  utsname name{};
  // When uname fails, control falls through to SDL's shorter platform name.
  if (uname(&name) == 0) return std::string(name.sysname) + " " + name.release + " " + name.machine;
#endif
  return SDL_GetPlatform();
}

std::string SystemServices::NewGuid() const {
  if (Engine::HasCurrent()) return Engine::Current().GetRandom().NewGuid();
  std::random_device device;
  // With no engine running, two draws from the system's random device fill the upper and lower
  // halves of a one-off seed, so these GUIDs do not follow the game's seed.
  Random random((static_cast<std::uint64_t>(device()) << 32) ^ device());
  return random.NewGuid();
}

}  // namespace zabo
