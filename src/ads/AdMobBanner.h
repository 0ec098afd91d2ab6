#pragma once

#include <memory>
#include <string>

#include "ads/AdMobConstants.h"
#include "app/SceneSingleton.h"
#include "platform/ads/AdSdk.h"
#include "platform/engine/Container.h"

namespace zabo {

class AdSdk;
class BannerView;

// The banner at the bottom of the screen. It lives for the whole process, and so does every
// banner view it creates: the game never hides or destroys one, even when it asks again.
// Main thread only; banner callbacks are not listened to.
class AdMobBanner : public SceneSingleton<AdMobBanner> {
  ZABO_COMPONENT(AdMobBanner)
 public:
  AdMobBanner() = default;
  AdMobBanner(const AdMobBanner& other);

  // The SDK comes from the container, where the project binds it once as AdSdk for the run.
  void Construct(AdSdk& sdk) { sdk_ = &sdk; }
  void Inject(Container& c) override { c.Call(*this, &AdMobBanner::Construct); }

  std::shared_ptr<BannerView> bannerView;  // the latest banner asked for
  const bool testMode = AdMobConstants::IsAdMobTestMode;
  std::string iOSAdUnitId;      // setting
  std::string AndroidAdUnitId;  // setting

  static constexpr const char* TestAdUnitId = "ca-app-pub-3940256099942544/6300978111";

  // The strip at the bottom of every screen that the banner covers, in canvas pixels: the
  // anchored adaptive size across the canvas's width. Screens keep their controls above it.
  static float CanvasHeight(const AdSdk& sdk);

  void RequestBanner();
  void Show();
  void Hide();

 protected:
  void OnStart() override { RequestBanner(); }

 private:
  std::string GetAdUnitId() const;

  AdSdk* sdk_ = nullptr;
};

}  // namespace zabo
