#include "scenes/SoundSceneParts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "audio/AudioManager.h"
#include "audio/SoundManager.h"
#include "content/UiFactory.h"
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "play/PlayFieldFixture.h"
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
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AudioDevice::Instance().Open(false);
  }
  static void TearDownTestSuite() { AudioDevice::Instance().Close(); }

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
  ~SoundScenesTest() override {
    AudioManager::bgmVolume = savedBgm_;
    AudioManager::seVolume = savedSe_;
  }

  void Go(const std::string& scene) {
    engine_.LoadScene(scene);
    engine_.Frame();
    field_ = engine_.FindObjectOfType<MainManager>();
  }
  std::vector<AudioSource*> Playing(const std::string& clip) const {
    std::vector<AudioSource*> found;
    for (AudioSource* s : engine_.FindObjectsOfType<AudioSource>())
      if (s->IsPlaying() && s->Clip() && s->Clip()->Name() == clip) found.push_back(s);
    return found;
  }
  std::shared_ptr<AudioMixerGroup> Group(const char* path) {
    return engine_.GetResources().Load<AudioMixerGroup>(path);
  }
  int Complaints() const {
    int n = 0;
    for (const LogLine& line : log_.Lines()) n += line.level != LogLevel::Info;
    return n;
  }

  int savedBgm_, savedSe_;
  LogCapture log_;
  SceneObject* settings_ = nullptr;
  VolumeSliders sliders_;
};

TEST_F(SoundScenesTest, OneTuneGoesOnAcrossTitleAndPlayVisits) {
  float last = -1;
  for (const char* scene : {"Title", "Title", "Play", "Title", "Play", "Play", "Title"}) {
    SCOPED_TRACE(scene);
    Go(scene);
    Frames(5);
    EXPECT_EQ(engine_.FindObjectsOfType<SoundManager>().size(), 1u);
    EXPECT_EQ(engine_.FindObjectsOfType<AudioManager>().size(), 1u);
    const auto music = Playing(SoundNames::kMainTheme);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0], SoundManager::Instance()->BgmSource());
    EXPECT_GT(music[0]->Time(), last);  // never restarted
    last = music[0]->Time();
  }
  EXPECT_EQ(Complaints(), 0);
}

TEST_F(SoundScenesTest, DropsAndMergesAreHeard) {
  Go("Play");
  ReleaseAt(0);
  EXPECT_EQ(Playing(SoundNames::kDrop).size(), 1u);
  EXPECT_TRUE(Playing(SoundNames::kMerge).empty());

  const float r = PlayFieldLayout::FruitRadius(1), y = PlayFieldLayout::kFloorTop + r + 0.01f;
  Spawn(1, {-1 - r * 0.98f, y, 0});
  Spawn(1, {-1 + r * 0.98f, y, 0});
  Frames(3);
  ASSERT_EQ(PiecesOfKind(2), 1);
  EXPECT_EQ(Playing(SoundNames::kMerge).size(), 1u);
  EXPECT_EQ(Complaints(), 0);
}

TEST_F(SoundScenesTest, ButtonsTheGameEndAndPaidCoinsAreHeard) {
  Go("Play");
  // A real tap on a button clicks; the restart button's scene load does not cut it.
  const Rect r = engine_.Find("Retry Button")->GetComponent<RectTransform>()->CanvasRect();
  engine_.GetInput().QueueTap({r.x + r.w / 2, r.y + r.h / 2});
  engine_.Frame();
  EXPECT_EQ(Playing(SoundNames::kClick).size(), 1u);
  Go("Play");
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

  sliders_.bgm->Value(8);
  sliders_.se->Value(0);
  EXPECT_EQ(AudioManager::bgmVolume, 8);
  EXPECT_EQ(AudioManager::seVolume, 0);
  EXPECT_FLOAT_EQ(SoundManager::Instance()->BgmSource()->EffectiveVolume(), 1);

  Go("Play");
  ReleaseAt(0);
  const auto drop = Playing(SoundNames::kDrop);
  ASSERT_EQ(drop.size(), 1u);
  EXPECT_EQ(drop[0]->EffectiveVolume(), 0);

  Go("Title");
  settings_->SetActive(true);
  engine_.Frame();
  EXPECT_EQ(sliders_.bgm->Value(), 8);
  EXPECT_EQ(sliders_.se->Value(), 0);
}

}  // namespace
}  // namespace zabo::test
