#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace zabo {

// The mobile ad network as the game's ad wrappers see it. A phone build puts the network's real
// SDK behind this interface; desktop and test builds use SimulatedAdNetwork.
//
// Threads: every handler below may be called on a thread of the SDK rather than the main loop.
// Handlers should only record what happened (and may call back into the SDK, e.g. to start the
// next load); the wrappers raise their own events from their per-frame poll.

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string type;
  double amount = 0;
};

// A request: empty, or with targeting keywords.
struct AdRequest {
  std::set<std::string> keywords;
};

// In density-independent pixels, as the network measures banners.
struct AdSize {
  int width = 0;
  int height = 0;
};

// The height in pixels of a banner of `size` stretched across a screen `screenWidth` pixels
// wide: adaptive banners keep their proportions. 0 for a size without width.
inline float BannerHeightAcross(AdSize size, float screenWidth) {
  if (size.width <= 0 || size.height <= 0) return 0;
  return screenWidth * static_cast<float>(size.height) / static_cast<float>(size.width);
}

enum class AdPosition { Top, Bottom };

// What full-screen ads (interstitial and rewarded) share. Each On... call adds a handler.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  // True while the ad is loaded and has not been shown or destroyed.
  virtual bool CanShowAd() const = 0;
  virtual void Destroy() = 0;
  // The network's description of the answer that delivered the ad.
  virtual std::string ResponseInfo() const = 0;
  virtual void OnAdFullScreenContentOpened(std::function<void()> handler) = 0;
  virtual void OnAdFullScreenContentClosed(std::function<void()> handler) = 0;
  virtual void OnAdFullScreenContentFailed(std::function<void(const AdError&)> handler) = 0;
};

class InterstitialAd : public FullScreenAd {
 public:
  virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
 public:
  // `onEarned` is called once the video has been watched to its end, before the closed handlers.
  virtual void Show(std::function<void(const AdReward&)> onEarned) = 0;
};

class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  virtual void OnBannerAdLoaded(std::function<void()> handler) = 0;
  virtual void OnBannerAdLoadFailed(std::function<void(const AdError&)> handler) = 0;
};

class AdSdk {
 public:
  // A load answers once: with the ad and no error, or with no ad and an error.
  using InterstitialLoadHandler =
      std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
  using RewardedLoadHandler =
      std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

  virtual ~AdSdk() = default;

  virtual void Initialize(std::function<void()> onComplete) = 0;
  // iOS: whether the app is paused while a full-screen ad is up. Other platforms ignore it.
  virtual void SetiOSAppPauseOnBackground(bool pause) = 0;

  // The anchored adaptive banner size for the current orientation at full screen width.
  virtual AdSize AnchoredAdaptiveBannerSize() const = 0;
  virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                       AdPosition position) = 0;

  virtual void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                InterstitialLoadHandler handler) = 0;
  virtual void LoadRewarded(const std::string& adUnitId, const AdRequest& request,
                            RewardedLoadHandler handler) = 0;
};

}  // namespace zabo
