#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdSdk.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace zabo {

// The simulated network, with a note of what the wrappers asked of it and of where its answers
// ran. After each full-screen load it adds its own dismissal and failure handlers; the network
// calls an ad's handlers in the order they were added, so these run right after the wrapper's
// and tell a test that the wrapper has finished handling the callback.
class RecordingAdSdk : public AdSdk {
 public:
  enum class Kind { Banner, Interstitial, Rewarded };
  struct Request {
    Kind kind;
    std::string adUnitId;
  };

  explicit RecordingAdSdk(SimulatedAdNetwork::Options options) : network_(options) {}

  SimulatedAdNetwork& Network() { return network_; }

  void Initialize(std::function<void()> onComplete) override {
    ++initializeCalls_;
    network_.Initialize(std::move(onComplete));
  }
  void SetiOSAppPauseOnBackground(bool pause) override {
    pauseOnBackground_ = pause;
    network_.SetiOSAppPauseOnBackground(pause);
  }
  AdSize AnchoredAdaptiveBannerSize() const override {
    return network_.AnchoredAdaptiveBannerSize();
  }
  std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                               AdPosition position) override {
    auto view = network_.CreateBannerView(adUnitId, size, position);
    std::lock_guard lock(mutex_);
    requests_.push_back({Kind::Banner, adUnitId});
    bannerViews_.push_back(view);
    return view;
  }
  void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                        InterstitialLoadHandler handler) override {
    Note(Kind::Interstitial, adUnitId);
    network_.LoadInterstitial(adUnitId, request, [this, handler](auto ad, auto error) {
      handler(ad, error);
      Answered(ad);
    });
  }
  void LoadRewarded(const std::string& adUnitId, const AdRequest& request,
                    RewardedLoadHandler handler) override {
    Note(Kind::Rewarded, adUnitId);
    network_.LoadRewarded(adUnitId, request, [this, handler](auto ad, auto error) {
      handler(ad, error);
      Answered(ad);
    });
  }

  int InitializeCalls() const { return initializeCalls_; }
  bool PauseOnBackground() const { return pauseOnBackground_; }
  int Loads(Kind kind) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& r : requests_) n += r.kind == kind;
    return n;
  }
  std::vector<Request> Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  void ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
  }
  std::vector<std::shared_ptr<BannerView>> BannerViews() const {
    std::lock_guard lock(mutex_);
    return bannerViews_;
  }
  std::vector<std::shared_ptr<FullScreenAd>> AnsweredAds() const {
    std::lock_guard lock(mutex_);
    return ads_;
  }
  std::vector<std::thread::id> AnswerThreads() const {
    std::lock_guard lock(mutex_);
    return answerThreads_;
  }
  // Dismissals and failures to open that the wrappers have finished handling.
  int ShowEndsHandled() const { return showEndsHandled_; }

 private:
  void Note(Kind kind, const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    requests_.push_back({kind, adUnitId});
  }
  void Answered(const std::shared_ptr<FullScreenAd>& ad) {
    {
      std::lock_guard lock(mutex_);
      answerThreads_.push_back(std::this_thread::get_id());
      if (ad) ads_.push_back(ad);
    }
    if (!ad) return;
    ad->OnAdFullScreenContentClosed([this] { ++showEndsHandled_; });
    ad->OnAdFullScreenContentFailed([this](const AdError&) { ++showEndsHandled_; });
  }

  mutable std::mutex mutex_;
  std::vector<Request> requests_;
  std::vector<std::shared_ptr<BannerView>> bannerViews_;
  std::vector<std::shared_ptr<FullScreenAd>> ads_;
  std::vector<std::thread::id> answerThreads_;
  std::atomic<int> initializeCalls_{0};
  std::atomic<bool> pauseOnBackground_{false};
  std::atomic<int> showEndsHandled_{0};
  // Last, so that it goes first: its worker is stopped before the notes it writes to go away.
  SimulatedAdNetwork network_;
};

}  // namespace zabo
