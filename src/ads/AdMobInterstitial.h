#pragma once

#include <atomic>

#include "ads/AdMobFullScreenAd.h"

namespace zabo {

// Keeps one interstitial loaded and shows it on request (see AdMobFullScreenAd).
//
// A shown ad ends in one of two ways, and both raise OnAdClose once on the next frame: it is
// dismissed, or it fails to open. The second matters to a caller that waits for OnAdClose
// before moving on: without it that caller would wait for ever.
class AdMobInterstitial : public AdMobFullScreenAd<InterstitialAd> {
  ZABO_COMPONENT(AdMobInterstitial)
 public:
  AdMobInterstitial();

  static constexpr const char* TestAdUnitId = "ca-app-pub-3940256099942544/1033173712";

  void RequestInterstitial() { RequestAd(); }
  // False, changing nothing, when no loaded ad can be shown.
  bool Show();

 protected:
  void OnCreate() override;

 private:
  static const Kind kKind;

  // Class-wide, like `closed`.
  static inline std::atomic<bool> showed{false};  // kept for diagnosis; nothing reads it
};

}  // namespace zabo
