/*
 * Plays the part of an ad network inside the process: loads answer after a delay, one full-screen
 * ad at a time occupies an overlay, and banners are kept as strips for someone else to draw. The
 * state lives in Core, which the ads and banners reach through weak pointers, so they do nothing
 * once the network is gone. Calls change the state under Core's mutex and post the game's handlers
 * to the worker as jobs, which call them with no lock held, so a handler may call back into the
 * network. Time moves through Advance, from the frame service or from Update.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/ads/SimulatedAdWorker.h"
#include "platform/engine/Engine.h"
#include "platform/render/CanvasShape.h"
#include "platform/system/Threading.h"

namespace zabo {
namespace {

constexpr int kErrorNoFill = 3;
constexpr int kErrorCannotOpen = 1;
// Sized and placed like a button of the game: 140 px, 48 px in from the corner.
constexpr float kCloseSize = 140;
constexpr float kCloseMargin = 48;

// Placed on the canvas as it is when asked (on the main thread): it follows the screen's shape,
// and a banner stands on the safe area's bottom edge (or hangs from its top) across the width.
AdRect OnCanvas(AdRect rect, AdPosition position) {
  // For example, on a canvas 1920 high with 40 px of unsafe bottom, a banner 168 high gets y =
  // 1920 - 40 - 168 = 1712.
  const Vec2 size = CanvasShape::Size();
  const Insets safe = CanvasShape::Safe();
  rect.x = 0;
  rect.width = size.x;
  rect.y = position == AdPosition::Bottom ? size.y - safe.bottom - rect.height : safe.top;
  return rect;
}

AdRect CloseButtonOnCanvas() {
  // With the safe area's right edge at 1080, the button spans x = 892 to 1032.
  const Rect safe = CanvasShape::SafeRect();
  return {safe.Right() - kCloseMargin - kCloseSize, safe.y + kCloseMargin, kCloseSize, kCloseSize};
}

template <class Handler, class... Args>
void CallAll(const std::vector<Handler>& handlers, const Args&... args) {
  for (const auto& handler : handlers)
    if (handler) handler(args...);
}

}  // namespace

// The part of a full-screen ad that the network works with, whatever its kind.
struct SimAdState {
  // Guards the two flags and the handler lists. Show takes it while holding Core's mutex, so code
  // holding this one must not go for Core's.
  mutable std::mutex mutex;
  std::weak_ptr<SimulatedAdNetwork::Core> core;
  std::string adUnitId;
  std::string responseInfo;
  bool shown = false;
  bool destroyed = false;
  std::vector<std::function<void()>> opened, closed;
  std::vector<std::function<void(const AdError&)>> failed;

  virtual ~SimAdState() = default;

  bool CanShow() const {
    std::lock_guard lock(mutex);
    return !shown && !destroyed;
  }
  // Handlers are called from a copy, so that one of them can add another handler or destroy the ad
  // without meeting this lock.
  template <class List>
  List Copy(const List& list) {
    std::lock_guard lock(mutex);
    return list;
  }
};

// Shared state of the network. The worker inside it holds the queued jobs, which is why jobs keep
// a plain pointer to Core: a shared one would let the core keep itself alive through its own
// queue.
struct SimulatedAdNetwork::Core {
  Options options;
  // Guards the mode, the overlay and the banners. The worker has a lock of its own, which may be
  // taken while this one is held, never the other way round.
  mutable std::mutex mutex;
  AdFillMode mode = AdFillMode::Fill;
  bool pauseOnBackground = false;
  // One counter for both banner ids and response numbers: after a first banner takes 1, the next
  // response is #2.
  int nextAdNumber = 1;

  struct Overlay {
    AdOverlay view;
    std::shared_ptr<SimAdState> ad;
    std::function<void(const AdReward&)> onEarned;
  };
  std::optional<Overlay> overlay;

  struct Banner {
    AdBannerStrip strip;
    bool destroyed = false;
    // Counts the LoadAd calls, so that a delayed answer can tell whether a newer load has replaced
    // it.
    std::uint64_t loadGeneration = 0;
    std::vector<std::function<void()>> loaded;
    std::vector<std::function<void(const AdError&)>> failed;
  };
  std::map<int, Banner> banners;

  SimulatedAdWorker worker;

  void Post(double delaySeconds, std::function<void()> job) {
    worker.Post(delaySeconds, std::move(job));
  }

  AdFillMode CurrentMode() const {
    std::lock_guard lock(mutex);
    return mode;
  }

  std::string NewResponseInfo(const std::string& adUnitId) {
    std::lock_guard lock(mutex);
    return "SimulatedAdNetwork response #" + std::to_string(nextAdNumber++) + " for " + adUnitId;
  }

  // Called by the ads' Show (main thread).
  void Show(const std::shared_ptr<SimAdState>& ad, AdOverlay::Kind kind,
            std::function<void(const AdReward&)> onEarned) {
    std::optional<AdError> refusal;
    {
      std::lock_guard lock(mutex);
      // The ad's own state is tested first, then the overlay, then the mode. NoFill does not
      // matter here: an ad loaded earlier can still be shown.
      if (!ad->CanShow())
        refusal = AdError{kErrorCannotOpen, "The ad has already been shown or was destroyed."};
      else if (overlay)
        refusal = AdError{kErrorCannotOpen, "Another ad is showing."};
      else if (mode == AdFillMode::FailOpen)
        refusal = AdError{kErrorCannotOpen, "The simulated ad failed to open."};
      {
        std::lock_guard adLock(ad->mutex);
        // Set on refusal as well, so an ad that failed to open cannot be tried again; the game has
        // to load another.
        ad->shown = true;
      }
      if (!refusal) {
        Overlay o;
        o.view.kind = kind;
        o.view.adUnitId = ad->adUnitId;
        o.view.length = kind == AdOverlay::Kind::Rewarded ? options.rewardedSeconds : 0;
        o.ad = ad;
        o.onEarned = std::move(onEarned);
        overlay = std::move(o);
      }
    }
    // The handler list is copied when the job runs, so handlers added between Show and that moment
    // are called too.
    if (refusal)
      Post(0, [ad, error = *refusal] { CallAll(ad->Copy(ad->failed), error); });
    else
      Post(0, [ad] { CallAll(ad->Copy(ad->opened)); });
  }

  void Advance(float seconds) {
    std::lock_guard lock(mutex);
    if (!overlay) return;
    // A negative step counts as zero, so the time shown does not run backwards.
    overlay->view.secondsShown += std::max(0.0f, seconds);
    if (overlay->view.kind == AdOverlay::Kind::Rewarded &&
        overlay->view.secondsShown >= overlay->view.length)
      EndLocked();
  }

  // With the mutex held: the rewarded overlay has reached its end.
  void EndLocked() {
    // Advance comes here on every frame after the end as well; `ended` is what limits the reward
    // to one.
    if (!overlay || overlay->view.kind != AdOverlay::Kind::Rewarded || overlay->view.ended) return;
    overlay->view.ended = true;
    // WatchToEnd may come early: at 2 of 5 seconds the time jumps to 5, while a frame that
    // overshot to 5.1 keeps its value.
    overlay->view.secondsShown = std::max(overlay->view.secondsShown, overlay->view.length);
    // Copied out, since the overlay may be closed before the job runs. Posting under the mutex
    // also puts the reward in the queue ahead of the closed handlers, because CloseOverlay needs
    // the same mutex.
    auto onEarned = overlay->onEarned;
    Post(0, [onEarned] {
      if (onEarned) onEarned(AdReward{"Reward", 1});
    });
  }
};

namespace {

// Joins the public ad interface to SimAdState, so that Core can treat both kinds of ad alike.
template <class Interface>
class SimFullScreenAd : public Interface, public SimAdState {
 public:
  bool CanShowAd() const override { return CanShow(); }
  void Destroy() override {
    std::lock_guard lock(mutex);
    destroyed = true;
  }
  // Read without the lock: it is set before the load handler receives the ad and not changed
  // afterwards.
  std::string ResponseInfo() const override { return responseInfo; }
  void OnAdFullScreenContentOpened(std::function<void()> handler) override {
    std::lock_guard lock(mutex);
    opened.push_back(std::move(handler));
  }
  void OnAdFullScreenContentClosed(std::function<void()> handler) override {
    std::lock_guard lock(mutex);
    closed.push_back(std::move(handler));
  }
  void OnAdFullScreenContentFailed(std::function<void(const AdError&)> handler) override {
    std::lock_guard lock(mutex);
    failed.push_back(std::move(handler));
  }
};

class SimInterstitial final : public SimFullScreenAd<InterstitialAd>,
                              public std::enable_shared_from_this<SimInterstitial> {
 public:
  void Show() override {
    // The overlay and the posted jobs share ownership, so the ad lives on if the game drops its
    // pointer while it is showing. The ad must therefore itself be held by a shared_ptr, as
    // LoadFullScreen makes it.
    if (auto c = core.lock()) c->Show(shared_from_this(), AdOverlay::Kind::Interstitial, nullptr);
  }
};

class SimRewarded final : public SimFullScreenAd<RewardedAd>,
                          public std::enable_shared_from_this<SimRewarded> {
 public:
  void Show(std::function<void(const AdReward&)> onEarned) override {
    if (auto c = core.lock())
      c->Show(shared_from_this(), AdOverlay::Kind::Rewarded, std::move(onEarned));
  }
};

// A handle holding just an id; the banner's data stays in Core's map, where drawing code can get
// at it through Banners.
class SimBanner final : public BannerView {
 public:
  SimBanner(std::weak_ptr<SimulatedAdNetwork::Core> core, int id)
      : core_(std::move(core)), id_(id) {}

  void LoadAd(const AdRequest&) override {
    auto c = core_.lock();
    if (!c) return;
    std::uint64_t generation;
    {
      std::lock_guard lock(c->mutex);
      auto it = c->banners.find(id_);
      if (it == c->banners.end() || it->second.destroyed) return;
      // Two calls within the delay give generations 1 and 2; the first job then finds 2, returns
      // silently, and only the second answers.
      generation = ++it->second.loadGeneration;
    }
    SimulatedAdNetwork::Core* raw = c.get();
    const int id = id_;
    c->Post(c->options.loadDelaySeconds, [raw, id, generation] {
      std::vector<std::function<void()>> loaded;
      std::vector<std::function<void(const AdError&)>> failed;
      bool fill;
      {
        std::lock_guard lock(raw->mutex);
        auto it = raw->banners.find(id);
        if (it == raw->banners.end() || it->second.destroyed ||
            it->second.loadGeneration != generation)
          return;
        fill = raw->mode != AdFillMode::NoFill;
        // Set on a fill alone, so a later load without fill leaves an already loaded strip as it
        // was.
        if (fill) it->second.strip.loaded = true;
        loaded = it->second.loaded;
        failed = it->second.failed;
      }
      if (fill)
        CallAll(loaded);
      else
        CallAll(failed, AdError{kErrorNoFill, "No fill."});
    });
  }
  void Show() override { SetVisible(true); }
  void Hide() override { SetVisible(false); }
  void Destroy() override {
    // The entry stays in the map with its flag set; pending loads and Banners check the flag.
    Edit([](SimulatedAdNetwork::Core::Banner& b) { b.destroyed = true; });
  }
  void OnBannerAdLoaded(std::function<void()> handler) override {
    Edit([&](SimulatedAdNetwork::Core::Banner& b) { b.loaded.push_back(std::move(handler)); });
  }
  void OnBannerAdLoadFailed(std::function<void(const AdError&)> handler) override {
    Edit([&](SimulatedAdNetwork::Core::Banner& b) { b.failed.push_back(std::move(handler)); });
  }

 private:
  void SetVisible(bool visible) {
    Edit([&](SimulatedAdNetwork::Core::Banner& b) { b.strip.visible = visible; });
  }
  // Runs `edit` at once with Core's mutex held, so it must not call anything that locks Core
  // again. That it runs before returning is also what allows the callers to capture by reference.
  template <class F>
  void Edit(F&& edit) {
    auto c = core_.lock();
    if (!c) return;
    std::lock_guard lock(c->mutex);
    if (auto it = c->banners.find(id_); it != c->banners.end()) edit(it->second);
  }

  std::weak_ptr<SimulatedAdNetwork::Core> core_;
  int id_;
};

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(Options options) : core_(std::make_shared<Core>()) {
  core_->options = options;
  core_->mode = options.mode;
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
  // Comes before the members are released, because queued jobs use Core through a plain pointer.
  core_->worker.Stop();
}

std::optional<AdFillMode> SimulatedAdNetwork::ParseMode(std::string_view text) {
  if (text == "fill") return AdFillMode::Fill;
  if (text == "nofill") return AdFillMode::NoFill;
  if (text == "failopen") return AdFillMode::FailOpen;
  return std::nullopt;
}

AdFillMode SimulatedAdNetwork::Mode() const {
  return core_->CurrentMode();
}

void SimulatedAdNetwork::SetMode(AdFillMode mode) {
  std::lock_guard lock(core_->mutex);
  core_->mode = mode;
}

void SimulatedAdNetwork::Initialize(std::function<void()> onComplete) {
  core_->Post(0, [onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
}

void SimulatedAdNetwork::SetiOSAppPauseOnBackground(bool pause) {
  std::lock_guard lock(core_->mutex);
  core_->pauseOnBackground = pause;
}

AdSize SimulatedAdNetwork::AnchoredAdaptiveBannerSize() const {
  // A portrait phone 360 dp wide gets an anchored adaptive banner about 56 dp high.
  return {360, 56};
}

std::shared_ptr<BannerView> SimulatedAdNetwork::CreateBannerView(const std::string& adUnitId,
                                                                 AdSize size, AdPosition position) {
  std::lock_guard lock(core_->mutex);
  const int id = core_->nextAdNumber++;
  Core::Banner banner;
  banner.strip.adUnitId = adUnitId;
  banner.strip.position = position;
  // A 360 x 56 size across a width of 1080 gives 1080 * 56 / 360 = 168. Position and width are
  // worked out afresh in Banners; the height is kept.
  const float height = std::min(kCanvasHeight, BannerHeightAcross(size, kCanvasWidth));
  banner.strip.rect = {0, 0, kCanvasWidth, height};
  core_->banners.emplace(id, std::move(banner));
  return std::make_shared<SimBanner>(core_, id);
}

namespace {

// Answers a full-screen load after the network's delay: an ad of kind Ad, or "No fill.".
template <class Ad, class Handler>
void LoadFullScreen(const std::shared_ptr<SimulatedAdNetwork::Core>& shared,
                    const std::string& adUnitId, Handler handler) {
  SimulatedAdNetwork::Core* core = shared.get();
  std::weak_ptr<SimulatedAdNetwork::Core> weak = shared;
  core->Post(core->options.loadDelaySeconds, [core, weak, adUnitId, handler] {
    // The mode is read when the answer is due, so a SetMode during the delay still decides this
    // load. FailOpen delivers an ad here and refuses it later, in Show.
    if (core->CurrentMode() == AdFillMode::NoFill) {
      if (handler) handler(nullptr, AdError{kErrorNoFill, "No fill."});
      return;
    }
    auto ad = std::make_shared<Ad>();
    ad->core = weak;
    ad->adUnitId = adUnitId;
    ad->responseInfo = core->NewResponseInfo(adUnitId);
    if (handler) handler(ad, std::nullopt);
  });
}

}  // namespace

void SimulatedAdNetwork::LoadInterstitial(const std::string& adUnitId, const AdRequest&,
                                          InterstitialLoadHandler handler) {
  LoadFullScreen<SimInterstitial>(core_, adUnitId, std::move(handler));
}

void SimulatedAdNetwork::LoadRewarded(const std::string& adUnitId, const AdRequest&,
                                      RewardedLoadHandler handler) {
  LoadFullScreen<SimRewarded>(core_, adUnitId, std::move(handler));
}

std::optional<AdOverlay> SimulatedAdNetwork::CurrentOverlay() const {
  std::lock_guard lock(core_->mutex);
  if (!core_->overlay) return std::nullopt;
  AdOverlay view = core_->overlay->view;
  // Computed for each request, so the button follows a resized window; Tap uses the same function,
  // which keeps the drawn and the tappable button together.
  view.closeButton = CloseButtonOnCanvas();
  return view;
}

void SimulatedAdNetwork::CloseOverlay() {
  std::shared_ptr<SimAdState> ad;
  {
    std::lock_guard lock(core_->mutex);
    if (!core_->overlay) return;
    ad = core_->overlay->ad;
    // Takes `onEarned` with it: a rewarded ad closed before its end pays nothing, and only the
    // closed handlers are called.
    core_->overlay.reset();
  }
  core_->Post(0, [ad] { CallAll(ad->Copy(ad->closed)); });
}

void SimulatedAdNetwork::WatchToEnd() {
  std::lock_guard lock(core_->mutex);
  core_->EndLocked();
}

bool SimulatedAdNetwork::Tap(float x, float y) {
  // Hears every tap, with or without an overlay, and before the lock is taken.
  if (tapWatcher_) tapWatcher_(x, y);
  bool onClose;
  {
    std::lock_guard lock(core_->mutex);
    if (!core_->overlay) return false;
    onClose = CloseButtonOnCanvas().Contains(x, y);
  }
  // Outside the block above, since CloseOverlay locks the same non-recursive mutex.
  if (onClose) CloseOverlay();
  // A tap beside the button is consumed too, so it does not reach the game behind the ad.
  return true;
}

void SimulatedAdNetwork::Update(float unscaledDeltaTime) {
  // For a network that is not attached to an engine; with AttachTo as well, each frame's time
  // would be added twice.
  core_->Advance(unscaledDeltaTime);
}

void SimulatedAdNetwork::AttachTo(Engine& engine, AdClock clock) {
  core_->worker.UseGameClock(clock == AdClock::Game);
  // The engine may keep this service longer than the network lives, hence the weak pointer and the
  // early return.
  engine.AddFrameService([weak = std::weak_ptr<Core>(core_), &engine] {
    auto core = weak.lock();
    if (!core) return;
    // Unscaled, so an ad goes on while the game has its time scale at zero.
    const float seconds = engine.GetTime().unscaledDeltaTime;
    core->Advance(seconds);
    if (core->worker.OnGameClock()) core->worker.RunDueJobs(seconds);
    // Without threads, the frame loop is where waiting jobs get their turn.
    if constexpr (!kThreads) core->worker.RunReadyJobs();
  });
  // A real full-screen ad takes the Back key for itself, as it takes every tap.
  engine.GetInput().AddBackBlocker([weak = std::weak_ptr<Core>(core_)] {
    auto core = weak.lock();
    if (!core) return false;
    std::lock_guard lock(core->mutex);
    return core->overlay.has_value();
  });
}

std::vector<AdBannerStrip> SimulatedAdNetwork::Banners() const {
  std::lock_guard lock(core_->mutex);
  std::vector<AdBannerStrip> strips;
  // In order of creation, as ids only grow. Hidden and unloaded strips are included, so the caller
  // has to look at their flags.
  for (const auto& [id, banner] : core_->banners)
    if (!banner.destroyed) {
      strips.push_back(banner.strip);
      strips.back().rect = OnCanvas(banner.strip.rect, banner.strip.position);
    }
  return strips;
}

bool SimulatedAdNetwork::Idle() const {
  return core_->worker.Idle();
}

}  // namespace zabo
