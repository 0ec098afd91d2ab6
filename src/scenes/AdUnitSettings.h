#pragma once

#include <string>

namespace zabo {

// The ad unit ids that a scene puts into an ad wrapper's two id settings. They are the maker's
// production units: the placeholders below have the network's form and must be replaced by the
// maker's own ids before a phone release (the desktop build's simulated network accepts any id).
struct AdUnitSettings {
  std::string iOSAdUnitId;
  std::string AndroidAdUnitId;

  // Works for AdMobBanner, AdMobInterstitial and AdMobRewardVideo alike.
  template <class Wrapper>
  void ApplyTo(Wrapper& wrapper) const {
    wrapper.iOSAdUnitId = iOSAdUnitId;
    wrapper.AndroidAdUnitId = AndroidAdUnitId;
  }

  static AdUnitSettings Banner() {
    return {"ca-app-pub-0000000000000000/0000000011", "ca-app-pub-0000000000000000/0000000001"};
  }
  static AdUnitSettings Interstitial() {
    return {"ca-app-pub-0000000000000000/0000000012", "ca-app-pub-0000000000000000/0000000002"};
  }
  // The rewarded video has no iOS unit.
  static AdUnitSettings RewardVideo() { return {"", "ca-app-pub-0000000000000000/0000000003"}; }
};

}  // namespace zabo
