#pragma once

#include <atomic>

#include "ads/AdMobFullScreenAd.h"

namespace zabo {

// Keeps one rewarded video loaded, shows it on request and reports an earned reward (see
// AdMobFullScreenAd). OnAdRewarded and OnAdClose are raised from OnUpdate, in that order, at
// most once each per frame.
//
// OnAdClose is raised once after a shown video has been dismissed, so that a caller may wait for
// the end of a video whether or not it paid.
class AdMobRewardVideo : public AdMobFullScreenAd<RewardedAd> {
  ZABO_COMPONENT(AdMobRewardVideo)
 public:
  AdMobRewardVideo();
  // The events start empty.
  AdMobRewardVideo(const AdMobRewardVideo& other);

  Event<> OnAdRewarded;
  // A video that Show() started but that could not open (raised from OnUpdate, like the others):
  // the player was shown nothing, and should be told.
  Event<> OnAdFailedToOpen;

  static constexpr const char* TestAdUnitId = "ca-app-pub-3940256099942544/5224354917";
  // Any fixed keyword serves; the network only uses it for targeting.
  static constexpr const char* TargetingKeyword = "zabo-engine-admob-sample";

  // False, changing nothing, when no loaded video can be shown.
  bool Show();
  // Called by the SDK (on its thread) when the video has been watched to its end. Class-wide:
  // it only sets a class-wide flag, so a late call after this component is gone is harmless.
  static void HandleRewardBasedVideoRewarded();
  // A reward of the video last started has reached a subscriber.
  bool Rewarded() const { return hasReceiveReward; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  static const Kind kKind;

  // Class-wide, like `closed`.
  static inline std::atomic<bool> rewarded{false};
  static inline std::atomic<bool> failedToOpen{false};
  static inline std::atomic<bool> hasReceiveReward{false};
};

}  // namespace zabo
