#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/system/DateTime.h"

namespace zabo {

// What the game asks of the device: the browser, the language, the platform, the clock and GUIDs.
// The methods are virtual so that tests (and headless runs) can stand in for the device, above
// all for OpenURL. The static helpers hold the rules and are usable on their own.
class SystemServices {
 public:
  // Without a browser (headless runs) OpenURL checks and logs the address but opens nothing.
  explicit SystemServices(bool openBrowser = true) : openBrowser_(openBrowser) {}
  virtual ~SystemServices() = default;

  // Opens the address in the system browser (SDL_OpenURL, which starts the desktop's opener
  // directly, never through a shell). Only http and https addresses with a host are accepted;
  // anything else is refused with a logged warning. False when refused or when opening failed.
  virtual bool OpenURL(std::string_view url);
  // The English name of the system's preferred language: "Japanese", "English", "French", ...;
  // "English" when the device names none or one without a name here (the locale "C").
  virtual std::string SystemLanguage() const;
  // SDL's platform name: "Linux", "Windows", "Mac OS X", "iOS", "Android".
  virtual std::string PlatformName() const;
  // The operating system as one line of text, e.g. "Linux 6.1.0-13-amd64 x86_64".
  virtual std::string OperatingSystem() const;
  virtual DateTime Now() const { return DateTime::Now(); }
  // A new random GUID ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx"); drawn from the engine's random
  // generator when an engine runs, so that a seeded run repeats.
  virtual std::string NewGuid() const;

  // The device culture's general date-and-time form, "yyyy/MM/dd HH:mm:ss".
  static std::string FormatDateTime(const DateTime& time) { return time.ToString(); }
  static std::optional<DateTime> ParseDateTime(std::string_view text) {
    return DateTime::Parse(text);
  }
  static bool IsOpenableUrl(std::string_view url);
  // "ja_JP" -> "Japanese", "fr" -> "French", "zh-Hant-TW" -> "ChineseTraditional",
  // unknown codes -> "Unknown".
  static std::string LanguageNameFromLocale(std::string_view locale);

 private:
  bool openBrowser_;
};

}  // namespace zabo
