/*
 * Boots the game by asking for the banner and loading the title scene, and separately reads
 * version numbers out of the operating system's text.
 */
#include "app/BootScene.h"

#include <regex>

#include "ads/AdMobBanner.h"
#include "platform/engine/Engine.h"
#include "platform/system/SystemServices.h"

namespace zabo {

void BootScene::InitializeAds() {
  // Without a banner the title is loaded all the same.
  if (_adMobBanner) _adMobBanner->RequestBanner();
  GetEngine().LoadScene("Title");
}

std::optional<std::vector<int>> BootScene::GetiOSVersion() {
  SystemServices* system = Engine::Current().ProjectContainer().TryResolve<SystemServices>();
  return ParseVersion(system ? system->OperatingSystem() : "");
}

std::optional<std::vector<int>> BootScene::ParseVersion(const std::string& operatingSystem) {
  static const std::regex kVersion("([0-9]+)(\\.[0-9]+)*");
  std::smatch match;
  // Only the first run of digits and dots is read: "Windows 10.0.19045" gives "10.0.19045".
  if (!std::regex_search(operatingSystem, match, kVersion)) return std::nullopt;
  std::vector<int> parts;
  const std::string text = match.str(0);
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t dot = text.find('.', start);
    const std::string part =
        text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    try {
      parts.push_back(std::stoi(part));
    } catch (const std::exception&) {  // out of the int range
      return std::nullopt;
    }
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  // "iOS 17" holds one number and "1.2.3.4.5" five, so both give none.
  if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
  return parts;
}

}  // namespace zabo
