#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/AdMobConstants.h"
#include "platform/ads/AdSdk.h"
#include "platform/engine/Component.h"
#include "platform/engine/Container.h"
#include "platform/engine/Event.h"

namespace zabo {

// What the interstitial and the rewarded video share: one ad of kind Ad (InterstitialAd or
// RewardedAd) kept loaded from the start on, and loaded again whenever the one shown is dismissed
// or fails to open. The SDK answers on its own threads; those answers only store the ad, start
// the next load and set the class-wide flags, never touching the component itself. OnAdClose is
// raised from OnUpdate, once on the frame after a shown ad was dismissed, so that its subscribers
// always run on the main loop.
template <class Ad>
class AdMobFullScreenAd : public Component {
 public:
  // The SDK comes from the container, where the project binds it once as AdSdk for the run.
  void Construct(AdSdk& sdk);
  void Inject(Container& c) override { c.Call(*this, &AdMobFullScreenAd::Construct); }

  const bool testMode = AdMobConstants::IsAdMobTestMode;
  std::string iOSAdUnitId;      // setting
  std::string AndroidAdUnitId;  // setting
  Event<> OnAdClose;

  bool IsLoaded() const;

 protected:
  using LoadHandler = std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)>;

  // What tells one wrapper from the other here. Plain functions and texts: the SDK's threads
  // use them after the component may be gone.
  struct Kind {
    const char* testAdUnitId;
    // Asks the SDK for an ad of the unit.
    void (*load)(AdSdk& sdk, const std::string& adUnitId, LoadHandler done);
    // Whether the ad shown stays held (though destroyed) until the next one arrives.
    bool keepsShownAd;
    // The log lines; all but the dismissal's and OnAdClose's are followed by the SDK's words.
    struct Lines {
      const char* failedToLoad;
      const char* loaded;
      const char* closed;
      const char* failedToOpen;
      const char* raisingClose;  // as OnAdClose is raised; none when null
    } lines;
    // Set the wrapper's own class-wide flags: once a shown ad is dismissed (after `closed` is
    // set; null when there are none), or once it fails to open.
    void (*onClosed)();
    void (*onFailedToOpen)();
  };

  explicit AdMobFullScreenAd(const Kind& kind);
  // The settings are copied; the copy loads an ad of its own.
  AdMobFullScreenAd(const AdMobFullScreenAd& other);
  ~AdMobFullScreenAd() override;

  // The loaded ad when it can be shown, else none.
  std::shared_ptr<Ad> ShowableAd() const;

  void OnCreate() override { closed = false; }
  void OnStart() override { RequestAd(); }
  void OnUpdate() override;
  void OnDestroy() override;

  void RequestAd();

  // Class-wide (for each kind Ad): every wrapper of the kind alive at a time shares it, and each
  // new one clears it. Set when a shown ad has been dismissed: OnAdClose is due.
  static inline std::atomic<bool> closed{false};

 private:
  // Desktop and Android builds take the Android ids; an iOS build would read iOSAdUnitId here.
  std::string GetAdUnitId() const;

  // The loaded ad and what the SDK's handlers need to start the next load, shared with them so
  // that an answer arriving after this component is gone finds it safely.
  struct State;
  std::shared_ptr<State> state_;
};

extern template class AdMobFullScreenAd<InterstitialAd>;
extern template class AdMobFullScreenAd<RewardedAd>;

}  // namespace zabo
