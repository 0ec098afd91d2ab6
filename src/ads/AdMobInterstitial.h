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

// Keeps one interstitial loaded and shows it on request. The SDK answers on its own threads;
// those answers only store the ad, start the next load and set the class-wide flags, and
// OnAdClose is raised from OnUpdate, so its subscribers always run on the main loop.
//
// A shown ad ends in one of two ways, and both raise OnAdClose once on the next frame: it is
// dismissed, or it fails to open. The second matters to a caller that waits for OnAdClose
// before moving on: without it that caller would wait for ever.
class AdMobInterstitial : public Component {
  ZABO_COMPONENT(AdMobInterstitial)
 public:
  AdMobInterstitial();
  AdMobInterstitial(const AdMobInterstitial& other);
  ~AdMobInterstitial() override;

  // The SDK comes from the container, where the project binds it once as AdSdk for the run.
  void Construct(AdSdk& sdk);
  void Inject(Container& c) override { c.Call(*this, &AdMobInterstitial::Construct); }

  const bool testMode = AdMobConstants::IsAdMobTestMode;
  std::string iOSAdUnitId;      // setting
  std::string AndroidAdUnitId;  // setting
  Event<> OnAdClose;

  static constexpr const char* TestAdUnitId = "ca-app-pub-3940256099942544/1033173712";

  void RequestInterstitial();
  bool IsLoaded() const;
  // False, changing nothing, when no loaded ad can be shown.
  bool Show();

 protected:
  void OnCreate() override;
  void OnStart() override { RequestInterstitial(); }
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  std::string GetAdUnitId() const;

  // The loaded ad and what the SDK's handlers need to start the next load, shared with them so
  // that an answer arriving after this component is gone finds it safely.
  struct State;
  std::shared_ptr<State> state_;

  // Class-wide: every instance alive at a time shares them, and each new instance clears them.
  static inline std::atomic<bool> closed{false};
  static inline std::atomic<bool> showed{false};  // kept for diagnosis; nothing reads it
};

}  // namespace zabo
