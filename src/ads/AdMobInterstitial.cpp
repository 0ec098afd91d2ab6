#include "ads/AdMobInterstitial.h"

#include <utility>

namespace zabo {

constinit const AdMobInterstitial::Kind AdMobInterstitial::kKind = {
    TestAdUnitId,
    [](AdSdk& sdk, const std::string& adUnitId, LoadHandler done) {
      const AdRequest request;
      sdk.LoadInterstitial(adUnitId, request, std::move(done));
    },
    // After a reload has started the shown ad is still held until the new one arrives.
    /*keepsShownAd=*/true,
    {"interstitial ad failed to load an ad with error : ",
     "Interstitial ad loaded with response : ", "Interstitial Ad full screen content closed.",
     "Interstitial ad failed to open full screen content with error : ",
     /*raisingClose=*/nullptr},
    [] { showed = false; },
    // The show is over as surely as after a dismissal, and whoever waits for OnAdClose must hear.
    [] {
      closed = true;
      showed = false;
    },
};

AdMobInterstitial::AdMobInterstitial() : AdMobFullScreenAd(kKind) {}

void AdMobInterstitial::OnCreate() {
  AdMobFullScreenAd::OnCreate();
  showed = false;
  OnAdClose.Clear();
}

bool AdMobInterstitial::Show() {
  const auto ad = ShowableAd();
  if (!ad) return false;
  closed = false;
  showed = true;
  ad->Show();
  return true;
}

}  // namespace zabo
