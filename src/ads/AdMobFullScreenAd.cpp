#include "ads/AdMobFullScreenAd.h"

#include <mutex>
#include <utility>

#include "platform/Log.h"

namespace zabo {

template <class Ad>
struct AdMobFullScreenAd<Ad>::State {
  explicit State(const Kind& k) : kind(k) {}

  const Kind kind;
  std::mutex mutex;
  AdSdk* sdk = nullptr;
  // Taken from the settings by the main thread, so that reloads from the SDK's threads never read
  // the component.
  std::string adUnitId;
  std::shared_ptr<Ad> ad;
  bool alive = true;  // false once the component is destroyed

  // Any thread.
  static void Load(const std::shared_ptr<State>& state);
  static void OnLoaded(const std::shared_ptr<State>& state, std::shared_ptr<Ad> ad,
                       const std::optional<AdError>& error);
  static void RegisterReloadHandlers(const std::shared_ptr<State>& state, Ad& ad);
};

template <class Ad>
void AdMobFullScreenAd<Ad>::State::Load(const std::shared_ptr<State>& state) {
  AdSdk* sdk;
  std::string id;
  std::shared_ptr<Ad> previous;
  {
    std::lock_guard lock(state->mutex);
    if (!state->alive || !state->sdk) return;
    sdk = state->sdk;
    id = state->adUnitId;
    previous = state->kind.keepsShownAd ? state->ad : std::move(state->ad);
  }
  if (previous) previous->Destroy();
  // The SDK is called without the lock: a real one may answer a load synchronously.
  state->kind.load(*sdk, id, [state](std::shared_ptr<Ad> ad, std::optional<AdError> error) {
    OnLoaded(state, std::move(ad), error);
  });
}

template <class Ad>
void AdMobFullScreenAd<Ad>::State::OnLoaded(const std::shared_ptr<State>& state,
                                            std::shared_ptr<Ad> ad,
                                            const std::optional<AdError>& error) {
  if (!ad || error) {
    Log::Error(state->kind.lines.failedToLoad + (error ? error->message : std::string()));
    if (ad) ad->Destroy();
    return;
  }
  Log::Info(state->kind.lines.loaded + ad->ResponseInfo());
  RegisterReloadHandlers(state, *ad);
  {
    std::lock_guard lock(state->mutex);
    if (state->alive) {
      state->ad = std::move(ad);
      return;
    }
  }
  // The wrapper is gone (its scene was left while the load ran): the ad goes back to the SDK.
  ad->Destroy();
}

template <class Ad>
void AdMobFullScreenAd<Ad>::State::RegisterReloadHandlers(const std::shared_ptr<State>& state,
                                                          Ad& ad) {
  // Weak: the ad keeps its handlers and the state keeps the ad. The kind is copied, as it is
  // still needed when the state is gone.
  std::weak_ptr<State> weak = state;
  ad.OnAdFullScreenContentClosed([weak, kind = state->kind] {
    Log::Info(kind.lines.closed);
    if (auto s = weak.lock()) Load(s);
    closed = true;
    if (kind.onClosed) kind.onClosed();
  });
  ad.OnAdFullScreenContentFailed([weak, kind = state->kind](const AdError& error) {
    Log::Error(kind.lines.failedToOpen + error.message);
    if (auto s = weak.lock()) Load(s);
    kind.onFailedToOpen();
  });
}

template <class Ad>
AdMobFullScreenAd<Ad>::AdMobFullScreenAd(const Kind& kind)
    : state_(std::make_shared<State>(kind)) {}

template <class Ad>
AdMobFullScreenAd<Ad>::AdMobFullScreenAd(const AdMobFullScreenAd& other)
    : Component(other),
      iOSAdUnitId(other.iOSAdUnitId),
      AndroidAdUnitId(other.AndroidAdUnitId),
      state_(std::make_shared<State>(other.state_->kind)) {}

template <class Ad>
AdMobFullScreenAd<Ad>::~AdMobFullScreenAd() = default;

template <class Ad>
void AdMobFullScreenAd<Ad>::Construct(AdSdk& sdk) {
  std::lock_guard lock(state_->mutex);
  state_->sdk = &sdk;
}

template <class Ad>
void AdMobFullScreenAd<Ad>::RequestAd() {
  {
    std::lock_guard lock(state_->mutex);
    state_->adUnitId = GetAdUnitId();
  }
  State::Load(state_);
}

template <class Ad>
bool AdMobFullScreenAd<Ad>::IsLoaded() const {
  return ShowableAd() != nullptr;
}

template <class Ad>
std::shared_ptr<Ad> AdMobFullScreenAd<Ad>::ShowableAd() const {
  std::shared_ptr<Ad> ad;
  {
    std::lock_guard lock(state_->mutex);
    ad = state_->ad;
  }
  if (!ad || !ad->CanShowAd()) return nullptr;
  return ad;
}

template <class Ad>
void AdMobFullScreenAd<Ad>::OnUpdate() {
  // Taking the flag before raising keeps a dismissal that comes in meanwhile for the next frame.
  if (closed.exchange(false) && OnAdClose.Count() > 0) {
    if (state_->kind.lines.raisingClose) Log::Info(state_->kind.lines.raisingClose);
    OnAdClose.Raise();
  }
}

template <class Ad>
void AdMobFullScreenAd<Ad>::OnDestroy() {
  std::shared_ptr<Ad> ad;
  {
    std::lock_guard lock(state_->mutex);
    state_->alive = false;
    ad = std::move(state_->ad);
  }
  if (ad) ad->Destroy();
}

template <class Ad>
std::string AdMobFullScreenAd<Ad>::GetAdUnitId() const {
  return testMode ? state_->kind.testAdUnitId : AndroidAdUnitId;
}

template class AdMobFullScreenAd<InterstitialAd>;
template class AdMobFullScreenAd<RewardedAd>;

}  // namespace zabo
