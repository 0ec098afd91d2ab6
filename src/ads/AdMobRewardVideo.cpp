#include "ads/AdMobRewardVideo.h"

#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/ads/AdSdk.h"

namespace zabo {

struct AdMobRewardVideo::State {
  std::mutex mutex;
  AdSdk* sdk = nullptr;
  // Taken from the settings by the main thread, so that reloads from the SDK's threads never read
  // the component.
  std::string adUnitId;
  std::shared_ptr<RewardedAd> rewardBasedVideo;  // none while a load runs
  bool alive = true;                             // false once the component is destroyed

  // Any thread.
  static void Load(const std::shared_ptr<State>& state);
  static void OnLoaded(const std::shared_ptr<State>& state, std::shared_ptr<RewardedAd> ad,
                       const std::optional<AdError>& error);
  static void RegisterReloadHandlers(const std::shared_ptr<State>& state, RewardedAd& ad);
};

void AdMobRewardVideo::State::Load(const std::shared_ptr<State>& state) {
  AdSdk* sdk;
  std::string id;
  std::shared_ptr<RewardedAd> previous;
  {
    std::lock_guard lock(state->mutex);
    if (!state->alive || !state->sdk) return;
    sdk = state->sdk;
    id = state->adUnitId;
    previous = std::move(state->rewardBasedVideo);
  }
  if (previous) previous->Destroy();
  Log::Info("Loading the rewarded ad.");
  AdRequest request;
  request.keywords.insert(TargetingKeyword);
  // The SDK is called without the lock: a real one may answer a load synchronously.
  sdk->LoadRewarded(id, request,
                    [state](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
                      OnLoaded(state, std::move(ad), error);
                    });
}

void AdMobRewardVideo::State::OnLoaded(const std::shared_ptr<State>& state,
                                       std::shared_ptr<RewardedAd> ad,
                                       const std::optional<AdError>& error) {
  if (!ad || error) {
    Log::Error("Rewarded ad failed to load an ad with error : " +
               (error ? error->message : std::string()));
    if (ad) ad->Destroy();
    return;
  }
  Log::Info("Rewarded ad loaded with response : " + ad->ResponseInfo());
  RegisterReloadHandlers(state, *ad);
  {
    std::lock_guard lock(state->mutex);
    if (state->alive) {
      state->rewardBasedVideo = std::move(ad);
      return;
    }
  }
  // The wrapper is gone (its scene was left while the load ran): the ad goes back to the SDK.
  ad->Destroy();
}

void AdMobRewardVideo::State::RegisterReloadHandlers(const std::shared_ptr<State>& state,
                                                     RewardedAd& ad) {
  // Weak: the ad keeps its handlers and the state keeps the ad.
  std::weak_ptr<State> weak = state;
  ad.OnAdFullScreenContentClosed([weak] {
    Log::Info("Rewarded Ad full screen content closed.");
    if (auto s = weak.lock()) Load(s);
    closed = true;
  });
  ad.OnAdFullScreenContentFailed([weak](const AdError& error) {
    Log::Error("Rewarded ad failed to open full screen content with error : " + error.message);
    if (auto s = weak.lock()) Load(s);
    failedToOpen = true;
  });
}

AdMobRewardVideo::AdMobRewardVideo() : state_(std::make_shared<State>()) {}

AdMobRewardVideo::AdMobRewardVideo(const AdMobRewardVideo& other)
    : Component(other),
      iOSAdUnitId(other.iOSAdUnitId),
      AndroidAdUnitId(other.AndroidAdUnitId),
      state_(std::make_shared<State>()) {}

AdMobRewardVideo::~AdMobRewardVideo() = default;

void AdMobRewardVideo::Construct(AdSdk& sdk) {
  std::lock_guard lock(state_->mutex);
  state_->sdk = &sdk;
}

void AdMobRewardVideo::OnCreate() {
  closed = false;
  rewarded = false;
  failedToOpen = false;
  hasReceiveReward = false;
}

void AdMobRewardVideo::RequestRewardBasedVideo() {
  {
    std::lock_guard lock(state_->mutex);
    state_->adUnitId = GetAdUnitId();
  }
  State::Load(state_);
}

bool AdMobRewardVideo::IsLoaded() const {
  std::shared_ptr<RewardedAd> ad;
  {
    std::lock_guard lock(state_->mutex);
    ad = state_->rewardBasedVideo;
  }
  return ad && ad->CanShowAd();
}

bool AdMobRewardVideo::Show() {
  std::shared_ptr<RewardedAd> ad;
  {
    std::lock_guard lock(state_->mutex);
    ad = state_->rewardBasedVideo;
  }
  if (!ad || !ad->CanShowAd()) return false;
  hasReceiveReward = false;
  closed = false;
  rewarded = false;
  failedToOpen = false;
  ad->Show([](const AdReward&) { HandleRewardBasedVideoRewarded(); });
  return true;
}

void AdMobRewardVideo::HandleRewardBasedVideoRewarded() {
  Log::Info("AdMob Rewarded");
  rewarded = true;
}

void AdMobRewardVideo::OnUpdate() {
  // Each flag is taken before its event is raised, so that a callback that comes in meanwhile is
  // kept for the next frame rather than lost.
  if (rewarded.exchange(false) && OnAdRewarded.Count() > 0) {
    Log::Info("Update OnAdRewarded");
    OnAdRewarded.Raise();
    hasReceiveReward = true;
  }
  if (failedToOpen.exchange(false) && OnAdFailedToOpen.Count() > 0) OnAdFailedToOpen.Raise();
  if (closed.exchange(false) && OnAdClose.Count() > 0) {
    Log::Info("Update OnAdClose");
    OnAdClose.Raise();
  }
}

void AdMobRewardVideo::OnDestroy() {
  std::shared_ptr<RewardedAd> ad;
  {
    std::lock_guard lock(state_->mutex);
    state_->alive = false;
    ad = std::move(state_->rewardBasedVideo);
  }
  if (ad) ad->Destroy();
}

// Desktop and Android builds take the Android ids; an iOS build would read iOSAdUnitId here.
std::string AdMobRewardVideo::GetAdUnitId() const {
  return testMode ? TestAdUnitId : AndroidAdUnitId;
}

}  // namespace zabo
