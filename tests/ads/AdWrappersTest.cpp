/*
 * Plays the ad wrappers in a real engine against a simulated network and checks what reaches the
 * game, how often, on which thread and after which frame. The network answers on its own worker,
 * and the wrappers raise their events when the engine next runs a frame. So a test waits in one of
 * two ways: with frames, to have an event delivered, or without them, to look at the moment
 * between the callback and its delivery. The recording SDK in between notes the requests and tells
 * when a wrapper is done with a callback.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdMobBanner.h"
#include "ads/AdMobConstants.h"
#include "ads/AdMobInitializer.h"
#include "ads/AdMobInterstitial.h"
#include "ads/AdMobRewardVideo.h"
#include "ads/RecordingAdSdk.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "scenes/AdUnitSettings.h"

namespace zabo {
namespace {

using namespace std::chrono_literals;
using Kind = RecordingAdSdk::Kind;

SimulatedAdNetwork::Options Network(AdFillMode mode) {
  SimulatedAdNetwork::Options options;
  options.mode = mode;
  // Ten milliseconds keep a load in flight after the call returns; the test that leaves its scene
  // before the answers arrive depends on this.
  options.loadDelaySeconds = 0.01;
  return options;
}

class AdWrappersTest : public ::testing::Test {
 protected:
  explicit AdWrappersTest(AdFillMode mode = AdFillMode::Fill)
      : sdk_(Network(mode)), engine_(EngineConfig{1, 0.02f}) {
    // Bound before a scene is entered, so that the wrappers built with the scene find this SDK.
    engine_.ProjectContainer().BindInstance<AdSdk>(sdk_);
    sdk_.Network().AttachTo(engine_);
  }

  // Loads a scene of one object set up by `build` and plays the frame of the load.
  void Enter(const std::string& name, std::function<void(SceneObject&)> build) {
    // The scene is built in the load's frame, so a pointer that `build` stores can be used once
    // Enter returns. The scene keeps its own copy of `build`.
    engine_.RegisterScene({name, nullptr, [build](Engine& e) { build(e.CreateObject("ads")); }});
    engine_.LoadScene(name);
    engine_.Frame();
  }
  // The network answers on its worker after a real delay: frames with a short sleep between them
  // until `done`, within a bound.
  bool FramesUntil(const std::function<bool()>& done, int maxFrames = 200) {
    // The bound is 200 frames with 5 ms of sleep before each, so at least a second, against an
    // answer delay of 10 ms. The last `done` also counts a condition met in the final frame.
    for (int i = 0; i < maxFrames && !done(); ++i) {
      std::this_thread::sleep_for(5ms);
      engine_.Frame();
    }
    return done();
  }
  // Waits in real time without running a frame.
  static bool WaitUntil(const std::function<bool()>& done) {
    // Up to 1000 sleeps of 2 ms, at least two seconds. Since no frame runs, an event that needs
    // one stays undelivered when this returns.
    for (int i = 0; i < 1000 && !done(); ++i) std::this_thread::sleep_for(2ms);
    return done();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Frame();
  }
  bool AnswersCameOffTheMainThread() const {
    const auto threads = sdk_.AnswerThreads();
    // With no answers noted the result is false, so a test cannot pass here just because nothing
    // was answered.
    if (threads.empty()) return false;
    for (auto id : threads)
      if (id == main_) return false;
    return true;
  }

  // Members are destroyed in reverse order: the engine goes first, with the components that use
  // the SDK, then the SDK, and the log capture after both. Keep the engine below the SDK.
  const std::thread::id main_ = std::this_thread::get_id();
  LogCapture log_;
  RecordingAdSdk sdk_;
  Engine engine_;
};

class AdWrappersNoFillTest : public AdWrappersTest {
 protected:
  AdWrappersNoFillTest() : AdWrappersTest(AdFillMode::NoFill) {}
};

class AdWrappersFailOpenTest : public AdWrappersTest {
 protected:
  AdWrappersFailOpenTest() : AdWrappersTest(AdFillMode::FailOpen) {}
};

TEST_F(AdWrappersTest, DismissedInterstitialClosesOnceOnTheNextFrameAndReloadsAtDismissal) {
  AdMobInterstitial* ad = nullptr;
  Enter("Play", [&](SceneObject& o) { ad = &o.AddComponent<AdMobInterstitial>(); });
  ASSERT_TRUE(FramesUntil([&] { return ad->IsLoaded(); }));

  int closes = 0;
  int loadsAtClose = 0;
  std::thread::id closeThread;
  ad->OnAdClose.Add([&] {
    ++closes;
    loadsAtClose = sdk_.Loads(Kind::Interstitial);
    closeThread = std::this_thread::get_id();
  });
  ASSERT_TRUE(ad->Show());
  ASSERT_TRUE(sdk_.Network().CurrentOverlay().has_value());
  EXPECT_FALSE(ad->IsLoaded());
  // Frames played while the ad is still up must not raise the close.
  Frames(3);
  EXPECT_EQ(closes, 0);

  sdk_.Network().CloseOverlay();
  // The recorder adds its handler after the wrapper's, so a count of 1 means the wrapper has
  // already handled the dismissal. FramesUntil would be wrong here: its frames would deliver the
  // close before the next check.
  ASSERT_TRUE(WaitUntil([&] { return sdk_.ShowEndsHandled() == 1; }));
  EXPECT_EQ(closes, 0);  // the SDK's thread only set the flag
  engine_.Frame();
  EXPECT_EQ(closes, 1);
  // Two loads: the one made on entering the scene and the one made at dismissal.
  EXPECT_EQ(loadsAtClose, 2);  // the reload had already started when the event was raised
  EXPECT_EQ(closeThread, main_);
  EXPECT_EQ(log_.Count(LogLevel::Info, "Interstitial Ad full screen content closed."), 1);

  ASSERT_TRUE(FramesUntil([&] { return ad->IsLoaded(); }));
  // If the flag were not cleared when the event is raised, these frames would raise it again.
  Frames(5);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(AnswersCameOffTheMainThread());
}

TEST_F(AdWrappersFailOpenTest, InterstitialThatFailsToOpenStillClosesOnceAndReloads) {
  AdMobInterstitial* ad = nullptr;
  Enter("Play", [&](SceneObject& o) { ad = &o.AddComponent<AdMobInterstitial>(); });
  ASSERT_TRUE(FramesUntil([&] { return ad->IsLoaded(); }));
  int closes = 0;
  ad->OnAdClose.Add([&] { ++closes; });

  // Show reports true although the ad then fails to open; the failure comes later through the
  // SDK's callback and ends in the same close event, so a game waiting for the close is not left
  // hanging.
  ASSERT_TRUE(ad->Show());
  ASSERT_TRUE(WaitUntil([&] { return sdk_.ShowEndsHandled() == 1; }));
  engine_.Frame();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(log_.Count(LogLevel::Error,
                       "Interstitial ad failed to open full screen content with error : "
                       "The simulated ad failed to open."),
            1);
  EXPECT_EQ(sdk_.Loads(Kind::Interstitial), 2);
  Frames(5);
  EXPECT_EQ(closes, 1);
}

TEST_F(AdWrappersNoFillTest, FailedLoadsLeaveShowFalseAndRaiseNothing) {
  AdMobInterstitial* interstitial = nullptr;
  AdMobRewardVideo* video = nullptr;
  Enter("Play", [&](SceneObject& o) {
    interstitial = &o.AddComponent<AdMobInterstitial>();
    video = &o.AddComponent<AdMobRewardVideo>();
  });
  int events = 0;
  interstitial->OnAdClose.Add([&] { ++events; });
  video->OnAdClose.Add([&] { ++events; });
  video->OnAdRewarded.Add([&] { ++events; });
  // The recorder notes a thread for a failed load too, and does so after the wrapper's handler has
  // returned. Two entries therefore mean that both failures are handled and their log lines
  // written.
  ASSERT_TRUE(FramesUntil([&] { return sdk_.AnswerThreads().size() == 2; }));
  Frames(5);

  EXPECT_EQ(
      log_.Count(LogLevel::Error, "interstitial ad failed to load an ad with error : No fill."), 1);
  EXPECT_EQ(log_.Count(LogLevel::Error, "Rewarded ad failed to load an ad with error : No fill."),
            1);
  EXPECT_FALSE(interstitial->IsLoaded());
  EXPECT_FALSE(interstitial->Show());
  EXPECT_FALSE(video->IsLoaded());
  EXPECT_FALSE(video->Show());
  Frames(5);
  EXPECT_EQ(events, 0);
  // A failed load is not retried: the wrapper waits for the next visit of its scene.
  EXPECT_EQ(sdk_.Loads(Kind::Interstitial), 1);
  EXPECT_EQ(sdk_.Loads(Kind::Rewarded), 1);
}

TEST_F(AdWrappersTest, EarnedRewardReachesTheSubscriberOnceThenTheCloseFollows) {
  AdMobRewardVideo* video = nullptr;
  Enter("Shop", [&](SceneObject& o) { video = &o.AddComponent<AdMobRewardVideo>(); });
  ASSERT_TRUE(FramesUntil([&] { return video->IsLoaded(); }));

  std::vector<std::string> seen;
  std::vector<std::thread::id> threads;
  video->OnAdRewarded.Add([&] {
    seen.push_back("rewarded");
    threads.push_back(std::this_thread::get_id());
  });
  video->OnAdClose.Add([&] {
    seen.push_back("close");
    threads.push_back(std::this_thread::get_id());
  });

  ASSERT_TRUE(video->Show());
  EXPECT_FALSE(video->Rewarded());
  // Watching to the end earns the reward but leaves the ad on screen; the dismissal is a separate
  // step, which lets the test see the reward arrive before the close.
  sdk_.Network().WatchToEnd();
  ASSERT_TRUE(FramesUntil([&] { return !seen.empty(); }));
  EXPECT_TRUE(video->Rewarded());
  sdk_.Network().CloseOverlay();
  ASSERT_TRUE(FramesUntil([&] { return seen.size() == 2; }));
  ASSERT_TRUE(FramesUntil([&] { return video->IsLoaded(); }));  // reloaded at dismissal
  Frames(5);

  EXPECT_EQ(seen, (std::vector<std::string>{"rewarded", "close"}));
  EXPECT_EQ(threads, (std::vector<std::thread::id>{main_, main_}));
  EXPECT_TRUE(AnswersCameOffTheMainThread());
  EXPECT_TRUE(video->Rewarded());  // until the next Show
  // The next Show clears the earlier reward at once, before a frame has run.
  ASSERT_TRUE(video->Show());
  EXPECT_FALSE(video->Rewarded());
}

TEST_F(AdWrappersTest, RewardEarnedWithNobodySubscribedIsDropped) {
  AdMobRewardVideo* video = nullptr;
  Enter("Shop", [&](SceneObject& o) { video = &o.AddComponent<AdMobRewardVideo>(); });
  ASSERT_TRUE(FramesUntil([&] { return video->IsLoaded(); }));

  ASSERT_TRUE(video->Show());
  sdk_.Network().WatchToEnd();
  // Waits on the log and not on frames, so that the reward is earned but not yet polled. The
  // single frame below is then the first poll to see it, with no subscriber present.
  ASSERT_TRUE(WaitUntil([&] { return log_.Contains("AdMob Rewarded"); }));
  engine_.Frame();  // the poll finds nobody to pay
  int rewards = 0;
  video->OnAdRewarded.Add([&] { ++rewards; });
  // The subscriber came one frame late; a reward kept for later would show up in these frames.
  Frames(5);

  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(video->Rewarded());
  EXPECT_FALSE(log_.Contains("Update OnAdRewarded"));
}

TEST_F(AdWrappersTest, SecondBannerRequestKeepsTheFirstAndHoldsTheLater) {
  Enter("Boot", [](SceneObject&) {});
  // The boot scene asks the process-wide banner, which makes its own holder; it asks again on
  // its own first frame.
  AdMobBanner* banner = AdMobBanner::Instance();
  ASSERT_NE(banner, nullptr);
  // Set before both requests, since the checks below expect this unit on both strips.
  banner->AndroidAdUnitId = "banner-unit";
  banner->RequestBanner();
  ASSERT_TRUE(FramesUntil([&] {
    const auto strips = sdk_.Network().Banners();
    // One strip comes from the call above and the other from the banner's own first frame.
    return strips.size() == 2 && strips[0].loaded && strips[1].loaded;
  }));

  const auto views = sdk_.BannerViews();
  ASSERT_EQ(views.size(), 2u);
  // The wrapper points at the newer view, while the older strip is still on the network's list and
  // visible.
  EXPECT_EQ(banner->bannerView, views.back());
  for (const auto& strip : sdk_.Network().Banners()) {
    EXPECT_EQ(strip.position, AdPosition::Bottom);
    EXPECT_EQ(strip.adUnitId, "banner-unit");
    EXPECT_TRUE(strip.visible);
  }
}

TEST_F(AdWrappersTest, TestModeLoadsThePublicTestUnitsWhateverTheSettings) {
  struct Case {
    bool testMode;
    std::vector<std::string> expected;  // banner, interstitial, rewarded
  };
  const Case cases[] = {
      {false,
       {AdUnitSettings::Banner().AndroidAdUnitId, AdUnitSettings::Interstitial().AndroidAdUnitId,
        AdUnitSettings::RewardVideo().AndroidAdUnitId}},
      {true,
       {"ca-app-pub-3940256099942544/6300978111", "ca-app-pub-3940256099942544/1033173712",
        "ca-app-pub-3940256099942544/5224354917"}},
  };
  // The flag is shared by the whole process, so it is put back at the end. The checks in the loop
  // are EXPECTs, which do not return early, so a mismatch still reaches the restore.
  const bool saved = AdMobConstants::IsAdMobTestMode;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.testMode ? "test mode" : "production");
    // Must come before Enter, because the wrappers ask for their units while the scene is being
    // entered.
    AdMobConstants::IsAdMobTestMode = c.testMode;
    sdk_.ClearRequests();
    // Each case gets a scene name of its own, so the second registration does not meet the first.
    Enter(c.testMode ? "Test" : "Production", [](SceneObject& o) {
      AdUnitSettings::Banner().ApplyTo(o.AddComponent<AdMobBanner>());
      AdUnitSettings::Interstitial().ApplyTo(o.AddComponent<AdMobInterstitial>());
      AdUnitSettings::RewardVideo().ApplyTo(o.AddComponent<AdMobRewardVideo>());
    });
    std::vector<std::string> ids(3);
    // Sorted by kind, so the order in which the wrappers send their requests does not matter; of
    // two requests of one kind the later wins.
    for (const auto& r : sdk_.Requests())
      ids[r.kind == Kind::Banner ? 0 : r.kind == Kind::Interstitial ? 1 : 2] = r.adUnitId;
    EXPECT_EQ(ids, c.expected);
  }
  AdMobConstants::IsAdMobTestMode = saved;
}

TEST_F(AdWrappersTest, InitializerRunsOnceBeforeTheFirstScene) {
  AdMobInitializer::RegisterStartup(engine_);
  // Starts at -1 to tell a scene that was not built from one built before the initializer ran,
  // which would give 0.
  int callsWhenBuilt = -1;
  engine_.RegisterScene(
      {"Boot", nullptr, [&](Engine&) { callsWhenBuilt = sdk_.InitializeCalls(); }});
  engine_.LoadScene("Boot");
  Frames(3);

  EXPECT_EQ(callsWhenBuilt, 1);
  EXPECT_EQ(sdk_.InitializeCalls(), 1);
  EXPECT_TRUE(sdk_.PauseOnBackground());
  EXPECT_EQ(log_.Count(LogLevel::Info, "AdMobInitializer.Initialize"), 1);
}

TEST_F(AdWrappersTest, AnswersAfterTheSceneIsLeftGoBackToTheSdk) {
  Enter("Play", [](SceneObject& o) {
    o.AddComponent<AdMobInterstitial>();
    o.AddComponent<AdMobRewardVideo>();
  });
  // Entered straight after the first scene, inside the 10 ms delay, so the wrappers are gone when
  // their ads arrive.
  Enter("Title", [](SceneObject&) {});  // the loads are still on their way
  // The recorder lists an ad here only when the load succeeded, so two entries mean that both
  // loads were filled.
  ASSERT_TRUE(FramesUntil([&] { return sdk_.AnsweredAds().size() == 2; }));
  ASSERT_TRUE(WaitUntil([&] { return sdk_.Network().Idle(); }));

  // The recorder still holds the ads, so they exist; being unable to show means that they were
  // given up and not merely let go.
  for (const auto& ad : sdk_.AnsweredAds()) EXPECT_FALSE(ad->CanShowAd());
}

}  // namespace
}  // namespace zabo
