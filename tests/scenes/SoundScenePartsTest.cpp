/*
 * Runs the real play scene and a small title on one engine and checks which clips sound, from how
 * many sources and how loudly. Tests move between the scenes with Go, cause an event such as a
 * drop, a merge or the end of a game, and then ask Playing which sources carry the expected clip.
 * The volume levels are static members of AudioManager, so they outlive scenes and fixtures alike,
 * and the fixture has to put them back.
 */
#include "scenes/SoundSceneParts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ads/AdMobInterstitial.h"
#include "audio/AudioManager.h"
#include "audio/SoundManager.h"
#include "content/GameSounds.h"
#include "content/UiFactory.h"
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "play/PlayFieldFixture.h"
#include "result/GameFinishPresenter.h"
#include "result/GameFinishView.h"
#include "result/ResultPresenter.h"
#include "result/RewardDialogPresenter.h"
#include "scenes/PlayFieldLayout.h"

namespace zabo::test {
namespace {

// The real play scene, which carries its own sound parts, and a small title with the settings
// sliders. The sound device is opened as a player's run opens it; on machines
// without one (and under the dummy driver of the test run) the same paths run silently.
class SoundScenesTest : public PlayFieldTest {
 protected:
  static void SetUpTestSuite() {
    // The last argument, 0, keeps a driver already set in the environment. This has to come before
    // the device is opened, since SDL chooses its driver then.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AudioDevice::Instance().Open(false);
  }
  static void TearDownTestSuite() { AudioDevice::Instance().Close(); }

  // Only registers the two scenes. Nothing is loaded until a test calls Go, so a test can still
  // change the ads first.
  SoundScenesTest() : savedBgm_(AudioManager::bgmVolume), savedSe_(AudioManager::seVolume) {
    SceneData play = MainSceneData();
    engine_.RegisterScene({"Play", play.install, play.build});
    engine_.RegisterScene(
        {"Title", nullptr, [this](Engine& e) {
           BuildSoundManagers(e, SoundNames::kMainTheme);
           SceneObject& canvas = UiFactory::Canvas(e, "Title Canvas", 0);
           settings_ = &UiFactory::Rect(e, canvas, "Settings",
                                        RectTransform({0.5f, 0.5f}, {0, 0}, {800, 320}));
           sliders_ = BuildVolumeSliders(e, *settings_, RectTransform::Stretched(40, 20, 40, 20));
           settings_->SetActive(false);
         }});
  }
  // The slider test expects to begin at 3 and ends at 8 and 0; without this, its levels would leak
  // into whichever test runs next in the process.
  ~SoundScenesTest() override {
    AudioManager::bgmVolume = savedBgm_;
    AudioManager::seVolume = savedSe_;
  }

  // field_ is looked up again after each load, as the old pointer refers to the scene just left.
  void Go(const std::string& scene) {
    engine_.LoadScene(scene);
    engine_.Frame();
    field_ = engine_.FindObjectOfType<MainManager>();
  }
  // Gives one entry for each source playing the clip, so a size of 1 also rules out a doubled
  // sound. Sources without a clip are passed over before the name is read.
  std::vector<AudioSource*> Playing(const std::string& clip) const {
    std::vector<AudioSource*> found;
    for (AudioSource* s : engine_.FindObjectsOfType<AudioSource>())
      if (s->IsPlaying() && s->Clip() && s->Clip()->Name() == clip) found.push_back(s);
    return found;
  }
  std::shared_ptr<AudioMixerGroup> Group(const char* path) {
    return engine_.GetResources().Load<AudioMixerGroup>(path);
  }
  // Counts the lines above Info, each comparison adding 0 or 1.
  int Complaints() const {
    int n = 0;
    for (const LogLine& line : log_.Lines()) n += line.level > LogLevel::Info;
    return n;
  }

  int savedBgm_, savedSe_;
  LogCapture log_;
  SceneObject* settings_ = nullptr;
  VolumeSliders sliders_;
};

// The order of visits covers both a repeat of each scene and changes in both directions.
TEST_F(SoundScenesTest, EachScreenHasItsTuneAndAReturnVisitDoesNotRestartIt) {
  float last = -1;
  std::string before;
  for (const char* scene : {"Title", "Title", "Play", "Play", "Title", "Play"}) {
    SCOPED_TRACE(scene);
    Go(scene);
    Frames(5);
    EXPECT_EQ(engine_.FindObjectsOfType<SoundManager>().size(), 1u);
    EXPECT_EQ(engine_.FindObjectsOfType<AudioManager>().size(), 1u);
    const std::string tune =
        scene == std::string("Play") ? SoundNames::kPlayTheme : SoundNames::kMainTheme;
    const auto music = Playing(tune);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0], SoundManager::Instance()->BgmSource());
    // True at the second and fourth visits only, where the scene repeats. There the tune's time
    // must have moved on from where it was last seen.
    if (tune == before) {
      EXPECT_GT(music[0]->Time(), last);  // a restart would be heard
    }
    last = music[0]->Time();
    before = tune;
  }
  EXPECT_EQ(Complaints(), 0);
}

// A merge is named after the piece it makes, not the pieces that touch: two of kind 1 ring
// "Merge2", two of kind 6 ring "Merge7", and two of kind 10 ring "Watermelon".
TEST_F(SoundScenesTest, EachMergeRingsTheChimeOfTheKindItMakes) {
  Go("Play");
  ReleaseAt(0);
  EXPECT_EQ(Playing(SoundNames::kDrop).size(), 1u);
  // Two pieces of `kind` side by side on the floor, overlapping (some kinds are narrower than
  // their radius), merge at once.
  for (const auto& [kind, clip] :
       {std::pair{1, "Merge2"}, std::pair{6, "Merge7"}, std::pair{10, "Watermelon"}}) {
    SCOPED_TRACE(kind);
    Go("Play");
    // The centres lie 1.4 r apart, less than the 2 r at which two circles of that radius would
    // just touch, and 0.01 above resting height.
    const float r = PlayFieldLayout::FruitRadius(kind), y = PlayFieldLayout::kFloorTop + r + 0.01f;
    Spawn(kind, {-r * 0.7f, y, 0});
    Spawn(kind, {r * 0.7f, y, 0});
    Frames(3);
    // Both pieces must be used up first; otherwise a missing chime might only mean that no merge
    // took place.
    ASSERT_EQ(PiecesOfKind(kind), 0);
    EXPECT_EQ(Playing(clip).size(), 1u);
    EXPECT_EQ(SoundNames::Merge(kind), clip);
  }
  EXPECT_EQ(Complaints(), 0);
}

TEST_F(SoundScenesTest, ButtonsTheGameEndAndPaidCoinsAreHeard) {
  Go("Play");
  // A real tap on a button clicks; the restart button's scene load does not cut it.
  const Rect r = engine_.Find("Retry Button")->GetComponent<RectTransform>()->CanvasRect();
  // The tap goes in through the input queue at the button's centre and is handled by the next
  // frame, so the whole path from finger to click sound is covered.
  engine_.GetInput().QueueTap({r.x + r.w / 2, r.y + r.h / 2});
  engine_.Frame();
  EXPECT_EQ(Playing(SoundNames::kClick).size(), 1u);
  Go("Play");
  // Silent beforehand, so the clip found below comes from the change of state.
  EXPECT_TRUE(Playing(SoundNames::kGameOver).empty());

  Field().SetGameState(GameState::GAMEOVER);
  engine_.Frame();
  EXPECT_EQ(Playing(SoundNames::kGameOver).size(), 1u);

  auto& reward = *engine_.FindObjectOfType<RewardDialogPresenter>();
  reward.Open();  // a score of 0 pays nothing, and nothing rings
  EXPECT_TRUE(Playing(SoundNames::kCoin).empty());
  Field().AddScore(10);
  reward.Open();
  EXPECT_EQ(Playing(SoundNames::kCoin).size(), 1u);
  EXPECT_EQ(Complaints(), 0);
}

// Follows a finished game through the interstitial to the result. The music stops under the ad and
// the jingle waits for it to close; afterwards both play, the music on the same source as before.
TEST_F(SoundScenesTest, TheResultJingleRingsOnceAndTheMusicIsBackAfterTheInterstitial) {
  Go("Play");
  // The ad has to be loaded before OK is pressed, or there would be no overlay to test the silence
  // under.
  ASSERT_TRUE(
      FramesUntil([&] { return engine_.FindObjectOfType<AdMobInterstitial>()->IsLoaded(); }));
  SoundManager& sound = *SoundManager::Instance();
  Field().AddScore(10);
  Field().SetGameState(GameState::GAMEOVER);
  engine_.Frame();
  engine_.FindObjectOfType<GameFinishPresenter>()->_view->OkButton()->OnClick().Raise();
  ASSERT_TRUE(ads_->CurrentOverlay().has_value());
  Frames(3);
  EXPECT_FALSE(sound.BgmSource()->IsPlaying());  // silent under the ad
  EXPECT_TRUE(Playing(SoundNames::kResult).empty());

  ads_->CloseOverlay();
  auto& result = *engine_.FindObjectOfType<ResultPresenter>();
  ASSERT_TRUE(FramesUntil([&] { return result.IsShow(); }));
  EXPECT_EQ(Playing(SoundNames::kResult).size(), 1u);
  const auto music = Playing(SoundNames::kPlayTheme);
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0], sound.BgmSource());

  // The watch board and back show the same screen again: no second jingle.
  Frames(static_cast<int>(GameSounds::Result()->Length() / kFrame) + 2);
  // The frames above outlast the jingle: the division drops a part of a frame, and the 2 more than
  // make up for it. If the first jingle still rang here, the last check could not tell it from a
  // second.
  ASSERT_TRUE(Playing(SoundNames::kResult).empty());
  result.ShowWatchBoard();
  result.Reopen();
  engine_.Frame();
  EXPECT_TRUE(Playing(SoundNames::kResult).empty());
  EXPECT_EQ(Complaints(), 0);
}

TEST_F(SoundScenesTest, WithoutAnAdTheResultKeepsTheTuneThatPlays) {
  // Set before the play scene is loaded, so no ad is ever on offer to it.
  ads_->SetMode(AdFillMode::NoFill);
  Go("Play");
  Frames(20);
  const float before = SoundManager::Instance()->BgmSource()->Time();
  Field().SetGameState(GameState::GAMEOVER);
  engine_.Frame();
  engine_.FindObjectOfType<GameFinishPresenter>()->_view->OkButton()->OnClick().Raise();
  engine_.Frame();
  ASSERT_TRUE(engine_.FindObjectOfType<ResultPresenter>()->IsShow());
  EXPECT_EQ(Playing(SoundNames::kResult).size(), 1u);
  // A later time than before shows that the tune ran on and was not started afresh.
  EXPECT_GT(SoundManager::Instance()->BgmSource()->Time(), before);
}

TEST_F(SoundScenesTest, SlidersShowTheLevelsAndSetWhatIsHeard) {
  Go("Title");
  // Before any slider is touched the run already sounds at the remembered levels.
  EXPECT_FLOAT_EQ(Group("Audio/Mixer/BGM")->Volume(), 3.0f / 8);
  EXPECT_FLOAT_EQ(Group("Audio/Mixer/SE")->Volume(), 3.0f / 8);
  settings_->SetActive(true);
  engine_.Frame();
  for (Slider* s : {sliders_.bgm, sliders_.se}) {
    EXPECT_EQ(s->Value(), 3);
    EXPECT_EQ(s->MinValue(), 0);
    EXPECT_EQ(s->MaxValue(), 8);
    EXPECT_TRUE(s->WholeNumbers());
  }

  // Setting a slider's value is enough: the static levels and the sources must follow at once,
  // with no scene load or frame between. Level 8 of 8 gives a volume of 1.
  sliders_.bgm->Value(8);
  sliders_.se->Value(0);
  EXPECT_EQ(AudioManager::bgmVolume, 8);
  EXPECT_EQ(AudioManager::seVolume, 0);
  EXPECT_FLOAT_EQ(SoundManager::Instance()->BgmSource()->EffectiveVolume(), 1);

  Go("Play");
  ReleaseAt(0);
  const auto drop = Playing(SoundNames::kDrop);
  ASSERT_EQ(drop.size(), 1u);
  // At level 0 the drop still plays on its source; it is just not audible.
  EXPECT_EQ(drop[0]->EffectiveVolume(), 0);

  Go("Title");
  settings_->SetActive(true);
  engine_.Frame();
  // These are new sliders, built by the second visit, so 8 and 0 can only come from the kept
  // levels.
  EXPECT_EQ(sliders_.bgm->Value(), 8);
  EXPECT_EQ(sliders_.se->Value(), 0);
}

}  // namespace
}  // namespace zabo::test
