/*
 * Exercises the simulated ad network without a screen: loading, showing, closing, rewards, banners
 * and the choice of clock. Answers arrive on the network's own thread, so handlers write into a
 * locked Journal and the test thread polls it with WaitFor before it checks the order of events.
 * An ad goes through load, Watch and Show, and then a tap, Update, WatchToEnd or CloseOverlay
 * moves its overlay along. Most of the tests run on real time with a short delay; the game clock
 * test counts engine frames instead.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Engine.h"

namespace zabo {
namespace {

using namespace std::chrono_literals;

// Waits (a few seconds at most) until `done` holds.
template <class F>
bool WaitFor(F done) {
  // The condition is tested before the deadline, so one that already holds returns at once; the
  // steady clock keeps the limit free of changes to the system time.
  const auto deadline = std::chrono::steady_clock::now() + 3s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// What the handlers saw, in order, and on which threads; written from the network's thread.
struct Journal {
  // Guards both lists, which grow together under one lock, so threads[i] is the thread that
  // reported events[i].
  std::mutex mutex;
  std::vector<std::string> events;
  std::vector<std::thread::id> threads;
  void Add(std::string event) {
    std::lock_guard lock(mutex);
    events.push_back(std::move(event));
    threads.push_back(std::this_thread::get_id());
  }
  // Returns a copy, so the caller can look through it while the network's thread goes on adding.
  std::vector<std::string> Events() {
    std::lock_guard lock(mutex);
    return events;
  }
  std::vector<std::thread::id> Threads() {
    std::lock_guard lock(mutex);
    return threads;
  }
  // Takes no lock of its own: Events() locks the mutex, which is not recursive, so locking here as
  // well would deadlock.
  bool Has(const std::string& event) {
    auto e = Events();
    return std::find(e.begin(), e.end(), event) != e.end();
  }
};

// 0.02 s keeps the tests quick while answers still come later than the call that asked for them.
SimulatedAdNetwork::Options Fast(AdFillMode mode) {
  SimulatedAdNetwork::Options options;
  options.mode = mode;
  options.loadDelaySeconds = 0.02;
  return options;
}

// Called between load and Show, so that the opening is not missed. The handlers keep a reference
// to the journal, not a copy.
template <class Ad>
void Watch(Ad& ad, Journal& journal) {
  ad.OnAdFullScreenContentOpened([&] { journal.Add("opened"); });
  ad.OnAdFullScreenContentClosed([&] { journal.Add("closed"); });
  ad.OnAdFullScreenContentFailed([&](const AdError& e) { journal.Add("failed: " + e.message); });
}

std::shared_ptr<InterstitialAd> LoadInterstitial(SimulatedAdNetwork& network, Journal& journal) {
  std::shared_ptr<InterstitialAd> loaded;
  std::atomic<bool> answered{false};
  network.LoadInterstitial("unit", {}, [&](std::shared_ptr<InterstitialAd> ad, auto error) {
    journal.Add(error ? "load failed: " + error->message : "loaded");
    loaded = std::move(ad);
    // Set last: once the waiting thread sees the flag, the pointer written before it is visible
    // too.
    answered = true;
  });
  EXPECT_TRUE(WaitFor([&] { return answered.load(); }));
  return loaded;
}

// Uses the same handshake as LoadInterstitial: the journal and the pointer are written first, then
// the flag. After a failed load it returns null.
std::shared_ptr<RewardedAd> LoadRewarded(SimulatedAdNetwork& network, Journal& journal) {
  std::shared_ptr<RewardedAd> loaded;
  std::atomic<bool> answered{false};
  network.LoadRewarded("unit", {{"game"}}, [&](std::shared_ptr<RewardedAd> ad, auto error) {
    journal.Add(error ? "load failed: " + error->message : "loaded");
    loaded = std::move(ad);
    answered = true;
  });
  EXPECT_TRUE(WaitFor([&] { return answered.load(); }));
  return loaded;
}

TEST(SimulatedAdNetworkTest, LoadsAnswerLaterOnAnotherThread) {
  SimulatedAdNetwork network;  // default delay
  Journal journal;
  std::atomic<bool> initialized{false};
  network.Initialize([&] { initialized = true; });
  const auto started = std::chrono::steady_clock::now();
  auto ad = LoadInterstitial(network, journal);
  // The default delay is 0.3 s; asking for 250 ms proves that the load waited and leaves some room
  // in the timing.
  EXPECT_GE(std::chrono::steady_clock::now() - started, 250ms);
  ASSERT_TRUE(ad);
  EXPECT_TRUE(ad->CanShowAd());
  EXPECT_FALSE(ad->ResponseInfo().empty());
  EXPECT_TRUE(initialized);
  // Must hold before element 0 is read below.
  ASSERT_EQ(journal.Threads().size(), 1u);
  EXPECT_NE(journal.Threads()[0], std::this_thread::get_id());
}

TEST(SimulatedAdNetworkTest, NoFillFailsEveryLoad) {
  SimulatedAdNetwork network(Fast(AdFillMode::NoFill));
  Journal journal;
  // A failed load hands over a null ad together with an error, which the helper has put in the
  // journal.
  EXPECT_FALSE(LoadInterstitial(network, journal));
  EXPECT_FALSE(LoadRewarded(network, journal));
  auto banner =
      network.CreateBannerView("banner", network.AnchoredAdaptiveBannerSize(), AdPosition::Bottom);
  banner->OnBannerAdLoadFailed([&](const AdError& e) { journal.Add("banner: " + e.message); });
  banner->LoadAd({});
  // The third entry is the banner's, after one failure for the interstitial and one for the
  // rewarded ad.
  ASSERT_TRUE(WaitFor([&] { return journal.Events().size() == 3; }));
  EXPECT_EQ(journal.Events(),
            (std::vector<std::string>{"load failed: No fill.", "load failed: No fill.",
                                      "banner: No fill."}));
  EXPECT_FALSE(network.Banners().at(0).loaded);
}

TEST(SimulatedAdNetworkTest, FailOpenLoadsButShowingFailsToOpen) {
  SimulatedAdNetwork network(Fast(AdFillMode::FailOpen));
  Journal journal;
  auto interstitial = LoadInterstitial(network, journal);
  ASSERT_TRUE(interstitial);
  Watch(*interstitial, journal);
  interstitial->Show();
  // A failed opening puts up no overlay; the failure is reported through the handler, as entry 1
  // after "loaded".
  EXPECT_FALSE(network.CurrentOverlay());
  ASSERT_TRUE(WaitFor([&] { return journal.Events().size() == 2; }));
  EXPECT_EQ(journal.Events()[1], "failed: The simulated ad failed to open.");
  EXPECT_NE(journal.Threads()[1], std::this_thread::get_id());
  // The failed attempt uses the ad up as well, so showing again takes a new load.
  EXPECT_FALSE(interstitial->CanShowAd());

  auto rewarded = LoadRewarded(network, journal);
  ASSERT_TRUE(rewarded);
  Watch(*rewarded, journal);
  rewarded->Show([&](const AdReward&) { journal.Add("reward"); });
  // The journal is shared by both ads: loaded, failed, loaded, failed. The fourth entry is
  // therefore the rewarded ad's failure.
  ASSERT_TRUE(WaitFor([&] { return journal.Events().size() == 4; }));
  EXPECT_EQ(journal.Events()[3], "failed: The simulated ad failed to open.");
  EXPECT_FALSE(journal.Has("reward"));
}

TEST(SimulatedAdNetworkTest, InterstitialShowsAnOverlayUntilClosed) {
  SimulatedAdNetwork network(Fast(AdFillMode::Fill));
  Journal journal;
  auto ad = LoadInterstitial(network, journal);
  ASSERT_TRUE(ad);
  Watch(*ad, journal);
  ad->Show();
  auto overlay = network.CurrentOverlay();
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->kind, AdOverlay::Kind::Interstitial);
  EXPECT_FALSE(ad->CanShowAd());  // an ad is shown once
  // The close button sits in the top-right corner of the canvas.
  const AdRect close = overlay->closeButton;
  EXPECT_GT(close.x, SimulatedAdNetwork::kCanvasWidth / 2);
  EXPECT_LE(close.x + close.width, SimulatedAdNetwork::kCanvasWidth);
  EXPECT_LT(close.y, SimulatedAdNetwork::kCanvasHeight / 4);
  // Five seconds at once, well past the length of a rewarded ad, must not end an interstitial.
  network.Update(5);
  EXPECT_TRUE(network.CurrentOverlay());  // waits for its close button however long it shows

  // Tap tells whether the overlay took the touch. This point lies outside the close button, so the
  // touch is swallowed and the ad stays.
  EXPECT_TRUE(network.Tap(10, 1000));  // taken by the overlay, not closing it
  EXPECT_TRUE(network.CurrentOverlay());
  EXPECT_TRUE(network.Tap(close.x + close.width / 2, close.y + close.height / 2));
  EXPECT_FALSE(network.CurrentOverlay());
  // The same point as before, no longer taken now that nothing covers the game.
  EXPECT_FALSE(network.Tap(10, 1000));
  ASSERT_TRUE(WaitFor([&] { return journal.Events().size() == 3; }));
  EXPECT_EQ(journal.Events(), (std::vector<std::string>{"loaded", "opened", "closed"}));
}

TEST(SimulatedAdNetworkTest, RewardedAdWatchedToItsEndPaysThenCloses) {
  SimulatedAdNetwork network(Fast(AdFillMode::Fill));
  Journal journal;
  auto ad = LoadRewarded(network, journal);
  ASSERT_TRUE(ad);
  Watch(*ad, journal);
  ad->Show([&](const AdReward&) { journal.Add("reward"); });
  // It ends by itself after about two seconds of frames.
  for (int frame = 0; frame < 60; ++frame) network.Update(1.0f / 60);
  EXPECT_FALSE(network.CurrentOverlay()->ended);
  // The first 60 frames make 1 s, short of the two seconds; 70 more bring the total to about 2.17
  // s, just past the end.
  for (int frame = 0; frame < 70; ++frame) network.Update(1.0f / 60);
  ASSERT_TRUE(network.CurrentOverlay()->ended);
  ASSERT_TRUE(WaitFor([&] { return journal.Has("reward"); }));
  // The end of the ad pays the reward but leaves the overlay up; closing is a separate step.
  EXPECT_FALSE(journal.Has("closed"));
  network.CloseOverlay();
  ASSERT_TRUE(WaitFor([&] { return journal.Has("closed"); }));
  EXPECT_EQ(journal.Events(), (std::vector<std::string>{"loaded", "opened", "reward", "closed"}));
  for (auto id : journal.Threads()) EXPECT_NE(id, std::this_thread::get_id());
}

TEST(SimulatedAdNetworkTest, RewardedAdClosedEarlyPaysNothing) {
  SimulatedAdNetwork network(Fast(AdFillMode::Fill));
  Journal journal;
  auto ad = LoadRewarded(network, journal);
  ASSERT_TRUE(ad);
  Watch(*ad, journal);
  ad->Show([&](const AdReward&) { journal.Add("reward"); });
  // Half a second is well short of the end, so closing now forfeits the reward.
  network.Update(0.5f);
  network.CloseOverlay();
  network.WatchToEnd();  // nothing is showing any more
  // Waits for the network to be idle as well, so that a reward still on its way would be in the
  // journal before its absence is checked.
  ASSERT_TRUE(WaitFor([&] { return journal.Has("closed") && network.Idle(); }));
  EXPECT_FALSE(journal.Has("reward"));

  // WatchToEnd skips the wait.
  auto second = LoadRewarded(network, journal);
  ASSERT_TRUE(second);
  Watch(*second, journal);
  second->Show([&](const AdReward&) { journal.Add("second reward"); });
  network.WatchToEnd();
  network.CloseOverlay();
  // The first ad left loaded, opened, closed, and the second adds loaded, opened, second reward,
  // closed: seven in all. Skipping four starts the comparison at the second "opened".
  ASSERT_TRUE(WaitFor([&] { return journal.Events().size() == 7; }));
  const auto events = journal.Events();
  EXPECT_EQ(std::vector<std::string>(events.begin() + 4, events.end()),
            (std::vector<std::string>{"opened", "second reward", "closed"}));
}

TEST(SimulatedAdNetworkTest, BannersAreStripsAtTheBottom) {
  SimulatedAdNetwork network(Fast(AdFillMode::Fill));
  Journal journal;
  const AdSize size = network.AnchoredAdaptiveBannerSize();
  auto first = network.CreateBannerView("banner", size, AdPosition::Bottom);
  auto second = network.CreateBannerView("banner", size, AdPosition::Bottom);
  first->OnBannerAdLoaded([&] { journal.Add("first"); });
  second->OnBannerAdLoaded([&] { journal.Add("second"); });
  first->LoadAd({});
  second->LoadAd({});
  ASSERT_TRUE(WaitFor([&] { return journal.Events().size() == 2; }));
  const auto strips = network.Banners();
  ASSERT_EQ(strips.size(), 2u);
  for (const auto& strip : strips) {
    EXPECT_TRUE(strip.loaded);
    EXPECT_TRUE(strip.visible);
    EXPECT_EQ(strip.rect.width, SimulatedAdNetwork::kCanvasWidth);
    EXPECT_GT(strip.rect.height, 0);
    // The vertical axis runs downwards, so top plus height equal to the canvas height means that
    // the strip touches the bottom edge.
    EXPECT_EQ(strip.rect.y + strip.rect.height, SimulatedAdNetwork::kCanvasHeight);
  }
  first->Hide();
  second->Destroy();
  // Hide keeps the first strip in the list but not visible, while Destroy takes the second one
  // out, so one entry remains.
  ASSERT_EQ(network.Banners().size(), 1u);
  EXPECT_FALSE(network.Banners()[0].visible);
}

TEST(SimulatedAdNetworkTest, ModesFromTheCommandLine) {
  EXPECT_EQ(SimulatedAdNetwork::ParseMode("fill"), AdFillMode::Fill);
  EXPECT_EQ(SimulatedAdNetwork::ParseMode("nofill"), AdFillMode::NoFill);
  EXPECT_EQ(SimulatedAdNetwork::ParseMode("failopen"), AdFillMode::FailOpen);
  // The match is case sensitive, and an unknown word gives an empty result, not a default mode.
  EXPECT_FALSE(SimulatedAdNetwork::ParseMode("Fill"));
}

// An exact run: answers come on the worker in the frame their delay falls due in game time,
// however slowly or quickly the frames go, and so does a rewarded ad's reward.
TEST(SimulatedAdNetworkTest, OnTheGameClockAnswersArriveInTheFrameTheyAreDue) {
  struct Frames {
    int loaded = 0, earned = 0;
    bool offMainThread = false;
  };
  // The pause is real time slept before a frame, while the engine advances by a fixed 0.02 s. Runs
  // with different pauses must therefore need the same number of frames.
  auto run = [](std::chrono::milliseconds pause) {
    SimulatedAdNetwork::Options options;
    options.loadDelaySeconds = 0.1;
    options.rewardedSeconds = 0.2;
    SimulatedAdNetwork network(options);
    Engine engine(EngineConfig{1, 0.02f});
    network.AttachTo(engine, AdClock::Game);
    engine.RegisterScene({"S", nullptr, [](Engine&) {}});
    engine.LoadScene("S");
    Journal journal;
    std::shared_ptr<RewardedAd> ad;
    network.LoadRewarded("unit", {}, [&](std::shared_ptr<RewardedAd> loaded, auto) {
      journal.Add("loaded");
      ad = std::move(loaded);
    });
    Frames frames;
    // The journal is checked right after each frame, so the count is exact only if the worker has
    // answered by the time Frame returns. The limit of 20 ends the loop if no answer comes.
    for (; !journal.Has("loaded") && frames.loaded < 20; ++frames.loaded) {
      std::this_thread::sleep_for(pause);
      engine.Frame();
    }
    frames.offMainThread = journal.Threads().back() != std::this_thread::get_id();
    if (ad) ad->Show([&](const AdReward&) { journal.Add("earned"); });
    for (; !journal.Has("earned") && frames.earned < 40; ++frames.earned) {
      std::this_thread::sleep_for(pause);
      engine.Frame();
    }
    return frames;
  };
  const Frames quick = run(0ms), slow = run(4ms);
  // 0.1 s in steps of 0.02 s is 5 frames, with one more allowed.
  EXPECT_GE(quick.loaded, 5);  // not before 0.1 s of frames of 0.02 s
  EXPECT_LE(quick.loaded, 6);
  // 0.2 s of ad is 10 frames by the same sum, with two more allowed.
  EXPECT_GE(quick.earned, 10);
  EXPECT_LE(quick.earned, 12);
  EXPECT_TRUE(quick.offMainThread);
  EXPECT_EQ(slow.loaded, quick.loaded);
  EXPECT_EQ(slow.earned, quick.earned);
}

TEST(SimulatedAdNetworkTest, PendingAnswersAreDroppedWithTheNetwork) {
  std::atomic<bool> answered{false};
  {
    SimulatedAdNetwork network;  // 0.3 s delay: destroyed before it answers
    network.LoadInterstitial("unit", {}, [&](auto, auto) { answered = true; });
  }
  // Sleeps past the 0.3 s at which the answer would have been due, so a callback that outlived the
  // network would show up here.
  std::this_thread::sleep_for(350ms);
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace zabo
