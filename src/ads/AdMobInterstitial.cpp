#include "ads/AdMobInterstitial.h"

#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/ads/AdSdk.h"

namespace zabo {

struct AdMobInterstitial::State {
  std::mutex mutex;
  AdSdk* sdk = nullptr;
  // Taken from the settings by the main thread, so that reloads from the SDK's threads never read
  // the component.
  std::string adUnitId;
  // After a reload has started this still points at the destroyed ad until the new one arrives.
  std::shared_ptr<InterstitialAd> interstitial;
  bool alive = true;  // false once the component is destroyed

  // Any thread.
  static void Load(const std::shared_ptr<State>& state);
  static void OnLoaded(const std::shared_ptr<State>& state, std::shared_ptr<InterstitialAd> ad,
                       const std::optional<AdError>& error);
  static void RegisterReloadHandlers(const std::shared_ptr<State>& state, InterstitialAd& ad);
};

void AdMobInterstitial::State::Load(const std::shared_ptr<State>& state) {
  AdSdk* sdk;
  std::string id;
  std::shared_ptr<InterstitialAd> previous;
  {
    std::lock_guard lock(state->mutex);
    if (!state->alive || !state->sdk) return;
    sdk = state->sdk;
    id = state->adUnitId;
    previous = state->interstitial;
  }
  if (previous) previous->Destroy();
  // The SDK is called without the lock: a real one may answer a load synchronously.
  const AdRequest request;
  sdk->LoadInterstitial(id, request,
                        [state](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
                          OnLoaded(state, std::move(ad), error);
                        });
}

void AdMobInterstitial::State::OnLoaded(const std::shared_ptr<State>& state,
                                        std::shared_ptr<InterstitialAd> ad,
                                        const std::optional<AdError>& error) {
  if (!ad || error) {
    Log::Error("interstitial ad failed to load an ad with error : " +
               (error ? error->message : std::string()));
    if (ad) ad->Destroy();
    return;
  }
  Log::Info("Interstitial ad loaded with response : " + ad->ResponseInfo());
  RegisterReloadHandlers(state, *ad);
  {
    std::lock_guard lock(state->mutex);
    if (state->alive) {
      state->interstitial = std::move(ad);
      return;
    }
  }
  // The wrapper is gone (its scene was left while the load ran): the ad goes back to the SDK.
  ad->Destroy();
}

void AdMobInterstitial::State::RegisterReloadHandlers(const std::shared_ptr<State>& state,
                                                      InterstitialAd& ad) {
  // Weak: the ad keeps its handlers and the state keeps the ad.
  std::weak_ptr<State> weak = state;
  ad.OnAdFullScreenContentClosed([weak] {
    Log::Info("Interstitial Ad full screen content closed.");
    if (auto s = weak.lock()) Load(s);
    closed = true;
    showed = false;
  });
  ad.OnAdFullScreenContentFailed([weak](const AdError& error) {
    Log::Error("Interstitial ad failed to open full screen content with error : " + error.message);
    if (auto s = weak.lock()) Load(s);
    // The show is over as surely as after a dismissal, and whoever waits for OnAdClose must hear.
    closed = true;
    showed = false;
  });
}

AdMobInterstitial::AdMobInterstitial() : state_(std::make_shared<State>()) {}

AdMobInterstitial::AdMobInterstitial(const AdMobInterstitial& other)
    : Component(other),
      iOSAdUnitId(other.iOSAdUnitId),
      AndroidAdUnitId(other.AndroidAdUnitId),
      state_(std::make_shared<State>()) {}

AdMobInterstitial::~AdMobInterstitial() = default;

void AdMobInterstitial::Construct(AdSdk& sdk) {
  std::lock_guard lock(state_->mutex);
  state_->sdk = &sdk;
}

void AdMobInterstitial::OnCreate() {
  closed = false;
  showed = false;
  OnAdClose.Clear();
}

void AdMobInterstitial::RequestInterstitial() {
  {
    std::lock_guard lock(state_->mutex);
    state_->adUnitId = GetAdUnitId();
  }
  State::Load(state_);
}

bool AdMobInterstitial::IsLoaded() const {
  std::shared_ptr<InterstitialAd> ad;
  {
    std::lock_guard lock(state_->mutex);
    ad = state_->interstitial;
  }
  return ad && ad->CanShowAd();
}

bool AdMobInterstitial::Show() {
  std::shared_ptr<InterstitialAd> ad;
  {
    std::lock_guard lock(state_->mutex);
    ad = state_->interstitial;
  }
  if (!ad || !ad->CanShowAd()) return false;
  closed = false;
  showed = true;
  ad->Show();
  return true;
}

void AdMobInterstitial::OnUpdate() {
  // Taking the flag before raising keeps a dismissal that comes in meanwhile for the next frame.
  if (closed.exchange(false) && OnAdClose.Count() > 0) OnAdClose.Raise();
}

void AdMobInterstitial::OnDestroy() {
  std::shared_ptr<InterstitialAd> ad;
  {
    std::lock_guard lock(state_->mutex);
    state_->alive = false;
    ad = std::move(state_->interstitial);
  }
  if (ad) ad->Destroy();
}

// Desktop and Android builds take the Android ids; an iOS build would read iOSAdUnitId here.
std::string AdMobInterstitial::GetAdUnitId() const {
  return testMode ? TestAdUnitId : AndroidAdUnitId;
}

}  // namespace zabo
