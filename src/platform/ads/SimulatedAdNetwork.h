#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/AdSdk.h"

namespace zabo {

class Engine;

// What every load of the simulated network does: succeed, fail ("No fill."), or succeed with
// ads that then fail to open when shown. Chosen with --ads fill|nofill|failopen.
enum class AdFillMode { Fill, NoFill, FailOpen };

// What the delays of the simulated network are measured in.
enum class AdClock { Wall, Game };

// A rectangle in canvas pixels, origin at the top-left corner, y downwards.
struct AdRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(float px, float py) const {
    return px >= x && px < x + width && py >= y && py < y + height;
  }
};

// The full-screen test ad on show, for the presentation layer to draw above every canvas.
struct AdOverlay {
  enum class Kind { Interstitial, Rewarded };
  Kind kind = Kind::Interstitial;
  std::string adUnitId;
  float secondsShown = 0;  // unscaled time since it opened
  float length = 0;        // rewarded: seconds until the video ends by itself; 0 for interstitials
  bool ended = false;      // rewarded: watched to its end, reward reported
  AdRect closeButton;      // top-right, inside the safe area
};

// A banner strip, drawn by the presentation layer when it is loaded and visible.
struct AdBannerStrip {
  std::string adUnitId;
  AdPosition position = AdPosition::Bottom;
  bool loaded = false;
  bool visible = true;
  AdRect rect;  // the canvas's full width, at the safe area's bottom (or top) edge
};

// The ad network of desktop and test builds. Like a real SDK it answers on a worker thread of
// its own: loads after a short delay, and every callback of a shown ad (opened, failed to open,
// reward earned, closed) in the order things happened.
//
// A shown interstitial or rewarded ad becomes the overlay (CurrentOverlay()) until CloseOverlay()
// (its close button). A rewarded ad ends by itself after `rewardedSeconds` of Update() time, or
// at once with WatchToEnd(); then it reports its reward, and its dismissal once it is closed.
// Closing a rewarded ad before its end dismisses it without a reward.
//
// The overlay methods and Update belong to the main thread; the AdSdk calls may come from any
// thread. Destroying the network stops its worker; answers still pending are dropped.
class SimulatedAdNetwork : public AdSdk {
 public:
  struct Options {
    AdFillMode mode = AdFillMode::Fill;
    double loadDelaySeconds = 0.3;
    float rewardedSeconds = 2;
  };
  // The portrait canvas, whose width a banner's height is measured across; the ads are placed on
  // the canvas of the screen's shape (CanvasShape) as it is when they are asked for.
  static constexpr float kCanvasWidth = 1080;
  static constexpr float kCanvasHeight = 1920;

  SimulatedAdNetwork() : SimulatedAdNetwork(Options{}) {}
  explicit SimulatedAdNetwork(Options options);
  ~SimulatedAdNetwork() override;
  SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
  SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

  // "fill", "nofill", "failopen".
  static std::optional<AdFillMode> ParseMode(std::string_view text);
  AdFillMode Mode() const;
  void SetMode(AdFillMode mode);

  // AdSdk.
  void Initialize(std::function<void()> onComplete) override;
  void SetiOSAppPauseOnBackground(bool pause) override;
  AdSize AnchoredAdaptiveBannerSize() const override;
  std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                               AdPosition position) override;
  void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                        InterstitialLoadHandler handler) override;
  void LoadRewarded(const std::string& adUnitId, const AdRequest& request,
                    RewardedLoadHandler handler) override;

  // The test overlay and the banners.
  std::optional<AdOverlay> CurrentOverlay() const;
  void CloseOverlay();
  void WatchToEnd();
  // A press at a canvas point on the ad itself, as a real network's own view takes it, not
  // through the game's pointer: the overlay takes every press while it shows (true), and one on
  // its close button closes it.
  bool Tap(float x, float y);
  // Shown every tap while an ad is up, before it is handled: a recording of the run keeps them.
  void SetTapWatcher(std::function<void(float x, float y)> watch) {
    tapWatcher_ = std::move(watch);
  }
  void Update(float unscaledDeltaTime);
  // Updates the network every frame with the engine's unscaled frame time. On the game clock,
  // loads and callbacks wait for the engine's time rather than the wall clock's, so that a run
  // with a fixed frame time repeats exactly. While the overlay shows, the engine's back key is
  // the ad's: the game gets no back press.
  void AttachTo(Engine& engine, AdClock clock = AdClock::Wall);
  std::vector<AdBannerStrip> Banners() const;

  // True when no load or callback waits on the worker thread.
  bool Idle() const;

  struct Core;

 private:
  std::shared_ptr<Core> core_;
  std::function<void(float, float)> tapWatcher_;
};

}  // namespace zabo
