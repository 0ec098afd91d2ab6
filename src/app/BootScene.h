#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class AdMobBanner;

// The boot controller: asks for the banner and moves on to the title.
class BootScene : public Component {
  ZABO_COMPONENT(BootScene)
 public:
  Ref<AdMobBanner> _adMobBanner;  // scene link

  void InitializeAds();
  // The tracking-permission request other platforms need first; here it only starts the ads.
  void RequestATT() { InitializeAds(); }

  // The numbers of the first version in the operating system's text ("iOS 17.2.1" → 17, 2, 1),
  // two to four of them; none without one.
  static std::optional<std::vector<int>> GetiOSVersion();
  static std::optional<std::vector<int>> ParseVersion(const std::string& operatingSystem);

 protected:
  void OnEnable() override { InitializeAds(); }
};

}  // namespace zabo
