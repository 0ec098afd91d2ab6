#include "ads/AdMobRewardVideo.h"

#include <utility>

#include "platform/Log.h"

namespace zabo {

constinit const AdMobRewardVideo::Kind AdMobRewardVideo::kKind = {
    TestAdUnitId,
    [](AdSdk& sdk, const std::string& adUnitId, LoadHandler done) {
      Log::Info("Loading the rewarded ad.");
      AdRequest request;
      request.keywords.insert(TargetingKeyword);
      sdk.LoadRewarded(adUnitId, request, std::move(done));
    },
    // The shown video is let go as soon as the next load starts.
    /*keepsShownAd=*/false,
    {"Rewarded ad failed to load an ad with error : ", "Rewarded ad loaded with response : ",
     "Rewarded Ad full screen content closed.",
     "Rewarded ad failed to open full screen content with error : ", "Update OnAdClose"},
    /*onClosed=*/nullptr,
    [] { failedToOpen = true; },
};

AdMobRewardVideo::AdMobRewardVideo() : AdMobFullScreenAd(kKind) {}

AdMobRewardVideo::AdMobRewardVideo(const AdMobRewardVideo& other) : AdMobFullScreenAd(other) {}

void AdMobRewardVideo::OnCreate() {
  AdMobFullScreenAd::OnCreate();
  rewarded = false;
  failedToOpen = false;
  hasReceiveReward = false;
}

bool AdMobRewardVideo::Show() {
  const auto ad = ShowableAd();
  if (!ad) return false;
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
  // kept for the next frame rather than lost; OnAdClose comes last.
  if (rewarded.exchange(false) && OnAdRewarded.Count() > 0) {
    Log::Info("Update OnAdRewarded");
    OnAdRewarded.Raise();
    hasReceiveReward = true;
  }
  if (failedToOpen.exchange(false) && OnAdFailedToOpen.Count() > 0) OnAdFailedToOpen.Raise();
  AdMobFullScreenAd::OnUpdate();
}

}  // namespace zabo
