#include "audio/AudioManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "audio/VolumeBGM.h"
#include "audio/VolumeSE.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Slider.h"

namespace zabo {
namespace {

constexpr float kDefaults[3] = {0.8f, 0.6f, 0.4f};

// A settings scene: the manager with its three channels, and a hidden panel with the two
// sliders, bound as scene data binds them.
class AudioManagerTest : public ::testing::Test {
 protected:
  AudioManagerTest()
      : savedBgm_(AudioManager::bgmVolume),
        savedSe_(AudioManager::seVolume),
        engine_(EngineConfig{1, 0.02f}) {}
  // The levels belong to the process: leave them as found for whatever runs next.
  ~AudioManagerTest() override {
    AudioManager::bgmVolume = savedBgm_;
    AudioManager::seVolume = savedSe_;
  }

  struct Scene {
    AudioManager* manager = nullptr;
    Ref<SceneObject> audio;  // the manager's object, which a duplicate takes with it
    AudioSource* channel[3] = {};
    SceneObject* panel = nullptr;
    Slider* bgm = nullptr;
    Slider* se = nullptr;
  };

  template <class Volume>
  static Slider& MakeSlider(Engine& e, SceneObject& panel, const char* name,
                            void (Volume::*apply)(float)) {
    SceneObject& object = e.CreateObject(name, &panel);
    // Off the remembered levels, so that being shown is a change.
    auto& slider = object.AddComponent<Slider>(0.0f, 8.0f, 5.0f, false);
    Ref<Volume> volume(&object.AddComponent<Volume>());
    slider.OnValueChanged().Add([volume, apply](float v) {
      if (volume) (volume.Get()->*apply)(v);
    });
    return slider;
  }

  Scene Enter(const std::string& name, int sources = 3) {
    Scene s;
    engine_.RegisterScene({name, nullptr, [&s, sources](Engine& e) {
                             SceneObject& audio = e.CreateObject("Audio");
                             for (int i = 0; i < sources; ++i)
                               s.channel[i] =
                                   &audio.AddComponent<AudioSource>(nullptr, kDefaults[i]);
                             s.manager = &audio.AddComponent<AudioManager>();
                             s.audio = Ref<SceneObject>(&audio);
                             s.panel = &e.CreateObject("Settings");
                             s.bgm = &MakeSlider(e, *s.panel, "BGM", &VolumeBGM::SetBGMVolume);
                             s.se = &MakeSlider(e, *s.panel, "SE", &VolumeSE::SetSEVolume);
                             s.panel->SetActive(false);
                           }});
    engine_.LoadScene(name);
    engine_.Frame();
    return s;
  }
  void Show(Scene& s) {
    s.panel->SetActive(true);
    engine_.Frame();
  }

  int savedBgm_, savedSe_;
  Engine engine_;
};

TEST_F(AudioManagerTest, AFreshRunShowsThreeAndLevelEightRestoresTheDefault) {
  EXPECT_EQ(AudioManager::bgmVolume, 3);
  EXPECT_EQ(AudioManager::seVolume, 3);
  Scene s = Enter("Title");
  EXPECT_EQ(AudioManager::instance.Get(), s.manager);
  // The channels play at the levels the sliders will show, before any slider is shown.
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(s.channel[i]->Volume(), kDefaults[i] * 3 / 8);

  Show(s);
  EXPECT_EQ(s.bgm->Value(), 3);
  EXPECT_EQ(s.se->Value(), 3);
  EXPECT_FLOAT_EQ(s.channel[0]->Volume(), kDefaults[0] * 3 / 8);
  EXPECT_FLOAT_EQ(s.channel[1]->Volume(), kDefaults[1] * 3 / 8);

  s.bgm->Value(8);
  EXPECT_FLOAT_EQ(s.channel[0]->Volume(), kDefaults[0]);
  EXPECT_EQ(AudioManager::bgmVolume, 8);
  EXPECT_EQ(AudioManager::seVolume, 3);
}

TEST_F(AudioManagerTest, EffectsAtZeroAreSilentTogetherAndShownAtZeroOnTheNextVisit) {
  Scene first = Enter("Title");
  Show(first);
  first.se->Value(0);
  EXPECT_EQ(first.channel[1]->Volume(), 0);
  EXPECT_EQ(first.channel[2]->Volume(), 0);
  EXPECT_FLOAT_EQ(first.channel[0]->Volume(), kDefaults[0] * 3 / 8);
  EXPECT_EQ(AudioManager::seVolume, 0);

  // The second visit's manager takes its whole object with it; the first keeps its channels.
  Scene again = Enter("Title again");
  EXPECT_FALSE(again.audio);
  EXPECT_EQ(AudioManager::instance.Get(), first.manager);
  EXPECT_EQ(first.channel[1]->Volume(), 0);
  Show(again);
  EXPECT_EQ(again.se->Value(), 0);
  EXPECT_EQ(again.bgm->Value(), 3);
}

TEST_F(AudioManagerTest, VolumeFollowsTheFractionButTheLevelDropsIt) {
  Scene s = Enter("Title");
  const struct {
    float value;
    int level;
  } cases[] = {{2.9f, 2}, {0.5f, 0}, {7.99f, 7}, {8, 8}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    s.manager->SetBGMVolume(c.value);
    s.manager->SetSEVolume(c.value);
    EXPECT_FLOAT_EQ(s.channel[0]->Volume(), kDefaults[0] * c.value / 8);
    EXPECT_FLOAT_EQ(s.channel[1]->Volume(), kDefaults[1] * c.value / 8);
    EXPECT_FLOAT_EQ(s.channel[2]->Volume(), kDefaults[2] * c.value / 8);
    EXPECT_EQ(AudioManager::bgmVolume, c.level);
    EXPECT_EQ(AudioManager::seVolume, c.level);
  }
}

TEST_F(AudioManagerTest, MisbuiltScenesFailWithoutCrashing) {
  // Two channels only: the effect control reaches for a third.
  Scene s = Enter("Short", 2);
  EXPECT_THROW(s.manager->SetSEVolume(4), std::out_of_range);
  s.manager->SetBGMVolume(4);
  EXPECT_FLOAT_EQ(s.channel[0]->Volume(), kDefaults[0] / 2);

  // Sliders with no manager at all do nothing.
  engine_.Destroy(*s.audio);
  engine_.Frame();
  ASSERT_FALSE(AudioManager::instance);
  Show(s);
  s.bgm->Value(1);
  s.se->Value(1);
  EXPECT_EQ(AudioManager::bgmVolume, 4);
}

}  // namespace
}  // namespace zabo
