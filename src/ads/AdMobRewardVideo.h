#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "ads/AdMobConstants.h"
#include "platform/ads/AdSdk.h"
#include "platform/engine/Component.h"
#include "platform/engine/Container.h"
#include "platform/engine/Event.h"

namespace zabo {

class AdSdk;

// Keeps one rewarded video loaded, shows it on request and reports an earned reward. As with the
// interstitial, the SDK's handlers (on its own threads) only store the ad, start the next load
// and set the class-wide flags; OnAdRewarded and OnAdClose are raised from OnUpdate, in that
// order, at most once each per frame.
//
// OnAdClose is raised once after a shown video has been dismissed, so that a caller may wait for
// the end of a video whether or not it paid.
class AdMobRewardVideo : public Component {
  ZABO_COMPONENT(AdMobRewardVideo)
 public:
  AdMobRewardVideo();
  AdMobRewardVideo(const AdMobRewardVideo& other);
  ~AdMobRewardVideo() override;

  // The SDK comes from the container, where the project binds it once as AdSdk for the run.
  void Construct(AdSdk& sdk);
  void Inject(Container& c) override { c.Call(*this, &AdMobRewardVideo::Construct); }

  const bool testMode = AdMobConstants::IsAdMobTestMode;
  std::string iOSAdUnitId;      // setting
  std::string AndroidAdUnitId;  // setting
  Event<> OnAdClose;
  Event<> OnAdRewarded;
  // A video that Show() started but that could not open (raised from OnUpdate, like the others):
  // the player was shown nothing, and should be told.
  Event<> OnAdFailedToOpen;

  static constexpr const char* TestAdUnitId = "ca-app-pub-3940256099942544/5224354917";
  // Any fixed keyword serves; the network only uses it for targeting.
  static constexpr const char* TargetingKeyword = "zabo-engine-admob-sample";

  bool IsLoaded() const;
  // False, changing nothing, when no loaded video can be shown.
  bool Show();
  // Called by the SDK (on its thread) when the video has been watched to its end. Class-wide:
  // it only sets a class-wide flag, so a late call after this component is gone is harmless.
  static void HandleRewardBasedVideoRewarded();
  // A reward of the video last started has reached a subscriber.
  bool Rewarded() const { return hasReceiveReward; }

 protected:
  void OnCreate() override;
  void OnStart() override { RequestRewardBasedVideo(); }
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void RequestRewardBasedVideo();
  std::string GetAdUnitId() const;

  // The loaded video and what the SDK's handlers need to start the next load, shared with them
  // so that an answer arriving after this component is gone finds it safely.
  struct State;
  std::shared_ptr<State> state_;

  // Class-wide: every instance alive at a time shares them, and each new instance clears them.
  static inline std::atomic<bool> closed{false};
  static inline std::atomic<bool> rewarded{false};
  static inline std::atomic<bool> failedToOpen{false};
  static inline std::atomic<bool> hasReceiveReward{false};
};

}  // namespace zabo
