#include "ads/AdMobBanner.h"

#include "platform/ads/AdSdk.h"
#include "platform/render/Rect.h"

namespace zabo {

AdMobBanner::AdMobBanner(const AdMobBanner& other)
    : SceneSingleton(other),
      testMode(AdMobConstants::IsAdMobTestMode),
      iOSAdUnitId(other.iOSAdUnitId),
      AndroidAdUnitId(other.AndroidAdUnitId) {}

float AdMobBanner::CanvasHeight(const AdSdk& sdk) {
  return BannerHeightAcross(sdk.AnchoredAdaptiveBannerSize(), CanvasSize::Width);
}

void AdMobBanner::RequestBanner() {
  if (!sdk_) return;  // injection failed and was logged; there is nothing to ask
  const std::string id = GetAdUnitId();
  const AdSize size = sdk_->AnchoredAdaptiveBannerSize();
  bannerView = sdk_->CreateBannerView(id, size, AdPosition::Bottom);
  const AdRequest request;
  bannerView->LoadAd(request);
}

void AdMobBanner::Show() {
  if (bannerView) bannerView->Show();
}

void AdMobBanner::Hide() {
  if (bannerView) bannerView->Hide();
}

// Desktop and Android builds take the Android ids; an iOS build would read iOSAdUnitId here.
std::string AdMobBanner::GetAdUnitId() const {
  return testMode ? TestAdUnitId : AndroidAdUnitId;
}

}  // namespace zabo
