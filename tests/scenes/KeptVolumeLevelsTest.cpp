#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "audio/AudioManager.h"
#include "content/UiFactory.h"
#include "helpers/TempFolder.h"
#include "platform/Log.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "scenes/SoundSceneParts.h"

namespace zabo::test {
namespace {

// One start of the game on a data folder: a fresh engine and a fresh opening of the folder's
// preferences, with a title that carries the sound parts and the settings sliders (hidden until
// shown). Destroying it is quitting.
class Start {
 public:
  explicit Start(const std::filesystem::path& folder)
      : prefs_(std::make_shared<Preferences>(folder / Preferences::kFileName)),
        engine_(EngineConfig{1, 0.02f}) {
    engine_.ProjectContainer().BindInstance<Preferences>(prefs_);
    engine_.RegisterScene({"Title", nullptr, [this](Engine& e) {
                             BuildSoundManagers(e, SoundNames::kMainTheme);
                             SceneObject& canvas = UiFactory::Canvas(e, "Title Canvas", 0);
                             settings_ =
                                 &UiFactory::Rect(e, canvas, "Settings",
                                                  RectTransform({0.5f, 0.5f}, {0, 0}, {800, 320}));
                             sliders_ =
                                 BuildVolumeSliders(e, *settings_, RectTransform::Stretched());
                             settings_->SetActive(false);
                           }});
    engine_.LoadScene("Title");
    engine_.Frame();
  }

  // The channels' volumes in AudioNo order; their sources play at volume 1 of their own, so a
  // level shows as level / 8.
  std::vector<float> Channels() const {
    std::vector<float> volumes;
    if (AudioManager* manager = AudioManager::instance.Get())
      for (const auto& c : manager->Object().Components())
        if (auto* source = dynamic_cast<AudioSource*>(c.get())) volumes.push_back(source->Volume());
    return volumes;
  }
  float Mixer(const char* group) {
    return engine_.GetResources().Load<AudioMixerGroup>(group)->Volume();
  }
  VolumeSliders& ShowSettings() {
    settings_->SetActive(true);
    engine_.Frame();
    return sliders_;
  }

 private:
  std::shared_ptr<Preferences> prefs_;
  Engine engine_;
  SceneObject* settings_ = nullptr;
  VolumeSliders sliders_;
};

class KeptVolumeLevelsTest : public ::testing::Test {
 protected:
  KeptVolumeLevelsTest() : savedBgm_(AudioManager::bgmVolume), savedSe_(AudioManager::seVolume) {}
  ~KeptVolumeLevelsTest() override {
    AudioManager::bgmVolume = savedBgm_;
    AudioManager::seVolume = savedSe_;
  }
  // What a new process holds before anything is read.
  static void NewProcess() {
    AudioManager::bgmVolume = 3;
    AudioManager::seVolume = 3;
  }
  // The channels, the mixer groups and (once shown) the sliders all at these levels.
  static void ExpectLevels(Start& start, int bgm, int se) {
    const std::vector<float> channels = start.Channels();
    ASSERT_EQ(channels.size(), 3u);
    EXPECT_FLOAT_EQ(channels[0], bgm / 8.0f);
    EXPECT_FLOAT_EQ(channels[1], se / 8.0f);
    EXPECT_FLOAT_EQ(channels[2], se / 8.0f);
    EXPECT_FLOAT_EQ(start.Mixer("Audio/Mixer/BGM"), bgm / 8.0f);
    EXPECT_FLOAT_EQ(start.Mixer("Audio/Mixer/SE"), se / 8.0f);
    VolumeSliders& sliders = start.ShowSettings();
    EXPECT_EQ(sliders.bgm->Value(), bgm);
    EXPECT_EQ(sliders.se->Value(), se);
  }

  int savedBgm_, savedSe_;
  TempFolder folder_;
};

TEST_F(KeptVolumeLevelsTest, AFreshFolderStartsAtThreeAndSetLevelsComeBackAtTheNextStart) {
  NewProcess();
  {
    Start first(folder_.Path());
    ExpectLevels(first, 3, 3);
    VolumeSliders& sliders = first.ShowSettings();
    sliders.bgm->Value(6);
    sliders.se->Value(1);
  }  // quit
  for (int again = 0; again < 2; ++again) {
    SCOPED_TRACE(again);
    NewProcess();
    Start next(folder_.Path());
    ExpectLevels(next, 6, 1);
  }

  // Silence is a level like any other, and is kept as such.
  {
    NewProcess();
    Start next(folder_.Path());
    next.ShowSettings().bgm->Value(0);
  }
  NewProcess();
  Start last(folder_.Path());
  ExpectLevels(last, 0, 1);
}

TEST_F(KeptVolumeLevelsTest, AKeptValueThatIsNoLevelIsToldAndGivesThree) {
  struct Case {
    const char* name;
    void (*write)(Preferences&);
  };
  const Case cases[] = {
      {"above 8", [](Preferences& p) { p.SetInt(AudioManager::BgmVolumeKey, 42); }},
      {"below 0", [](Preferences& p) { p.SetInt(AudioManager::BgmVolumeKey, -1); }},
      {"text", [](Preferences& p) { p.SetString(AudioManager::BgmVolumeKey, "loud"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    {
      Preferences prefs(folder / Preferences::kFileName);
      c.write(prefs);
      prefs.SetInt(AudioManager::SeVolumeKey, 5);  // a good level beside it holds
      prefs.Save();
    }
    LogCapture log;
    NewProcess();
    {
      Start start(folder.Path());
      ExpectLevels(start, 3, 5);
      EXPECT_TRUE(log.Contains(AudioManager::BgmVolumeKey));
      start.ShowSettings().bgm->Value(4);  // the player's next choice replaces it
    }
    NewProcess();
    Start next(folder.Path());
    ExpectLevels(next, 4, 5);
  }
}

}  // namespace
}  // namespace zabo::test
