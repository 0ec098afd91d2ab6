/*
 * Runs a real engine in fixed 0.02 s steps and checks how the sound manager plays music on one
 * source and effects on a growing pool, and how it treats listeners and a second manager. Each
 * test goes through Enter, which builds a scene, loads it, runs one frame and hands back the
 * shared instance. Playing positions move only with engine frames, so a test can expect an exact
 * time from the number of frames it ran. Messages are counted through the log capture, and clips
 * are told apart by pointer, not by name.
 */
#include "audio/SoundManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/InvalidArgumentError.h"
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"

namespace zabo {
namespace {

// Makes a silent clip whose length comes from its sample count: 0.1 s at 1000 samples a second
// gives 100 zeros.
std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
  constexpr int kRate = 1000;
  return std::make_shared<AudioClip>(name, kRate, 1,
                                     std::vector<float>(static_cast<std::size_t>(seconds * kRate)));
}

// A scene with one manager named "Sound": music "Theme" and "Other", effects "Loop" (1 s) and
// "Beep" (0.1 s), at 0.02 s a frame.
class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManagerTest() : engine_(EngineConfig{1, 0.02f}) {}

  // Returns the shared instance, not the manager this scene has just built. After a second load
  // the two differ, and the caller gets the surviving first one.
  SoundManager& Enter(const std::string& scene,
                      const std::function<void(Engine&, SoundManager&)>& extra = {}) {
    engine_.RegisterScene({scene, nullptr, [this, extra](Engine& e) {
                             auto& sound = e.CreateObject("Sound").AddComponent<SoundManager>();
                             // The lists and groups are assigned once AddComponent has returned,
                             // so the manager must not depend on them while it is being added.
                             sound.BGMList = {theme_, other_};
                             sound.SEList = {loop_, beep_};
                             sound.audioMixerBgmGroup = bgmGroup_;
                             sound.audioMixerSeGroup = seGroup_;
                             // Runs last, so a test can replace the default lists as well as add
                             // objects.
                             if (extra) extra(e, sound);
                           }});
    engine_.LoadScene(scene);
    engine_.Frame();
    SoundManager* sound = SoundManager::Instance();
    EXPECT_NE(sound, nullptr);
    return *sound;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Frame();
  }
  // Counts live listeners only: a destroyed component can still be in the object's list, and must
  // not be taken for a working one.
  static int Listeners(const SceneObject& object) {
    int n = 0;
    for (const auto& c : object.Components())
      n += !c->IsDestroyed() && dynamic_cast<AudioListener*>(c.get()) != nullptr;
    return n;
  }

  std::shared_ptr<AudioClip> theme_ = Clip("Theme", 4), other_ = Clip("Other", 4);
  std::shared_ptr<AudioClip> loop_ = Clip("Loop", 1), beep_ = Clip("Beep", 0.1f);
  std::shared_ptr<AudioMixerGroup> bgmGroup_ = std::make_shared<AudioMixerGroup>("BGM");
  std::shared_ptr<AudioMixerGroup> seGroup_ = std::make_shared<AudioMixerGroup>("SE");
  // Declared before the engine, so it is built first and destroyed last, and is there for whatever
  // the engine logs while shutting down.
  LogCapture log_;
  Engine engine_;
};

TEST_F(SoundManagerTest, EffectPoolStopsAtMaxSEAndReusesAStoppedSource) {
  SoundManager& sound = Enter("S");
  ASSERT_EQ(sound.MaxSE, 10);
  // Looping effects never end on their own, so each call finds every source busy and adds another,
  // up to ten.
  for (int i = 0; i < 10; ++i) sound.PlaySE("Loop", true);
  ASSERT_EQ(sound.SeSources().size(), 10u);
  for (const auto& source : sound.SeSources()) {
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->OutputAudioMixerGroup(), seGroup_);
    EXPECT_EQ(&source->Object(), &sound.Object());
  }
  EXPECT_EQ(log_.Count(LogLevel::Info, "SE AudioSource is full"), 0);

  sound.PlaySE("Beep", false);
  EXPECT_EQ(log_.Count(LogLevel::Info, "SE AudioSource is full"), 1);
  EXPECT_EQ(sound.SeSources().size(), 10u);
  for (const auto& source : sound.SeSources()) {
    EXPECT_EQ(source->Clip(), loop_);  // nothing was cut for the newcomer
    EXPECT_TRUE(source->IsPlaying());
  }

  // Index 3 is now the only idle source, so the next effect has to land there, with its clip and
  // loop flag replaced.
  sound.SeSources()[3]->Stop();
  sound.PlaySE("Beep", false);
  EXPECT_EQ(sound.SeSources().size(), 10u);
  EXPECT_EQ(sound.SeSources()[3]->Clip(), beep_);
  EXPECT_TRUE(sound.SeSources()[3]->IsPlaying());
  EXPECT_FALSE(sound.SeSources()[3]->Loop());
  EXPECT_EQ(log_.Count(LogLevel::Info, "SE AudioSource is full"), 1);

  // Stopping silences the sources but keeps them in the pool for later effects.
  sound.StopSE();
  EXPECT_EQ(sound.SeSources().size(), 10u);
  for (const auto& source : sound.SeSources()) EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundManagerTest, PoolGrowsOnlyWhileEverySourceIsBusy) {
  SoundManager& sound = Enter("S");
  sound.PlaySE("Beep", false);
  sound.PlaySE("Beep", false);  // the first still plays
  ASSERT_EQ(sound.SeSources().size(), 2u);
  Frames(10);  // 0.2 s: both one-off beeps are over
  sound.PlaySE("Loop", true);
  ASSERT_EQ(sound.SeSources().size(), 2u);
  // With both sources idle the first in order is taken, and the second stays silent.
  EXPECT_EQ(sound.SeSources()[0]->Clip(), loop_);
  EXPECT_TRUE(sound.SeSources()[0]->Loop());
  EXPECT_FALSE(sound.SeSources()[1]->IsPlaying());
}

TEST_F(SoundManagerTest, EffectNameOnlyInTheMusicListWarnsAndPlaysNothing) {
  SoundManager& sound = Enter("S");
  sound.PlaySE("Theme", false);
  EXPECT_EQ(log_.Count(LogLevel::Warning, "not found seName = Theme"), 1);
  // A name that isn't found must not cost a pool slot: no source is added for it.
  EXPECT_TRUE(sound.SeSources().empty());
  EXPECT_FALSE(sound.BgmSource()->IsPlaying());
}

TEST_F(SoundManagerTest, UnknownMusicNameThrowsAndTheMusicGoesOn) {
  SoundManager& sound = Enter("S");
  sound.PlayBGM("Theme", true);
  Frames(10);
  // Caught by hand because the message and the parameter name are checked too, not just the type.
  try {
    sound.PlayBGM("Theme2", false);
    FAIL() << "no error for an unknown tune";
  } catch (const InvalidArgumentError& e) {
    EXPECT_STREQ(e.what(), "Theme2 not found");
    EXPECT_EQ(e.ParamName(), "bgmName");
  }
  EXPECT_THROW(sound.PlayBGM("Loop", true), std::invalid_argument);  // an effect is no tune
  // The request is logged even though it fails, so the message comes before the error is thrown.
  EXPECT_EQ(log_.Count(LogLevel::Info, "PlayBGM name=Theme2"), 1);
  AudioSource& music = *sound.BgmSource();
  EXPECT_EQ(music.Clip(), theme_);
  EXPECT_TRUE(music.IsPlaying());
  // Ten frames of 0.02 s make 0.2 s: neither failed call rewound the tune.
  EXPECT_NEAR(music.Time(), 0.2f, 1e-3);
}

TEST_F(SoundManagerTest, TheTuneOnTheSourceIsNotRestartedUntilStopped) {
  SoundManager& sound = Enter("S");
  AudioSource& music = *sound.BgmSource();
  EXPECT_EQ(&music.Object(), &sound.Object());
  EXPECT_EQ(music.OutputAudioMixerGroup(), bgmGroup_);

  sound.PlayBGM("Theme", true);
  EXPECT_EQ(log_.Count(LogLevel::Info, "PlayBGM name=Theme"), 1);
  Frames(10);
  sound.PlayBGM("Theme", false);  // another loop flag changes nothing either
  EXPECT_TRUE(music.Loop());
  EXPECT_NEAR(music.Time(), 0.2f, 1e-3);

  sound.StopBGM();
  EXPECT_FALSE(music.IsPlaying());
  // Stopping also takes the clip off the source. That lets the same name start again below, from
  // zero and with the new loop flag.
  EXPECT_EQ(music.Clip(), nullptr);
  Frames(5);
  sound.PlayBGM("Theme", false);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_FALSE(music.Loop());
  EXPECT_NEAR(music.Time(), 0, 1e-6);

  Frames(5);
  sound.PlayBGM("Other", true);
  EXPECT_EQ(music.Clip(), other_);
  EXPECT_TRUE(music.Loop());
  EXPECT_NEAR(music.Time(), 0, 1e-6);
}

TEST_F(SoundManagerTest, OfTwoClipsWithOneNameTheFirstPlays) {
  auto themeTwin = Clip("Theme", 2), beepTwin = Clip("Beep", 2);
  SoundManager& sound = Enter("S", [&](Engine&, SoundManager& s) {
    // The empty entry between the two checks that a gap in the list is passed over.
    s.BGMList = {theme_, nullptr, themeTwin};
    s.SEList = {beep_, beepTwin, loop_};
  });
  sound.PlayBGM("Theme", true);
  EXPECT_EQ(sound.BgmSource()->Clip(), theme_);
  sound.PlaySE("Beep", false);
  EXPECT_EQ(sound.SeSources().at(0)->Clip(), beep_);
  EXPECT_EQ(log_.Count(LogLevel::Warning, ""), 0);  // duplicates are skipped without a word
}

TEST_F(SoundManagerTest, ListenerIsAddedOnlyWhenNoEnabledOneExists) {
  enum class Elsewhere { None, Enabled, Disabled, OnInactiveObject };
  const struct {
    Elsewhere elsewhere;
    int expectedOnManager;
  } cases[] = {{Elsewhere::None, 1},
               {Elsewhere::Enabled, 0},
               {Elsewhere::Disabled, 1},
               {Elsewhere::OnInactiveObject, 1}};
  const char* scenes[] = {"S0", "S1", "S2", "S3"};
  int scene = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.elsewhere));
    // The builder holds the case by reference, so it must run within this pass. Enter loads the
    // scene at once, and each case has its own scene name.
    SoundManager& sound = Enter(scenes[scene++], [&](Engine& e, SoundManager&) {
      if (c.elsewhere == Elsewhere::None) return;
      SceneObject& camera = e.CreateObject("Camera");
      camera.AddComponent<AudioListener>().Enabled(c.elsewhere != Elsewhere::Disabled);
      camera.SetActive(c.elsewhere != Elsewhere::OnInactiveObject);
    });
    EXPECT_EQ(Listeners(sound.Object()), c.expectedOnManager);
    // Only the first manager is ever set up; start each case afresh.
    engine_.Destroy(sound.Object());
    // Lets the removal take effect before the next scene builds its manager.
    engine_.Frame();
  }
}

TEST_F(SoundManagerTest, ALaterLoadsManagerRemovesItselfAndTheFirstPlaysOn) {
  SoundManager& first = Enter("A");
  first.PlayBGM("Theme", true);
  Frames(10);

  SoundManager& found = Enter("B");
  EXPECT_EQ(&found, &first);
  EXPECT_EQ(engine_.FindObjectsOfType<SoundManager>().size(), 1u);
  // The newcomer's object stays in the scene, without its manager, listener or sources.
  SceneObject* second = nullptr;
  // Enter gave back the first manager, so the newcomer's object has to be found by its name.
  engine_.ForEachObject([&](SceneObject& o) {
    if (o.Name() == "Sound" && &o != &first.Object()) second = &o;
  });
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetComponent<SoundManager>(), nullptr);
  EXPECT_EQ(second->GetComponent<AudioSource>(), nullptr);
  EXPECT_EQ(Listeners(*second), 0);

  EXPECT_TRUE(first.BgmSource()->IsPlaying());
  // Ten frames plus the one Enter runs after loading B make 11 x 0.02 = 0.22 s, so the load
  // neither paused nor restarted the music.
  EXPECT_NEAR(first.BgmSource()->Time(), 0.22f, 1e-3);  // the load frame counted too
  EXPECT_EQ(Listeners(first.Object()), 1);
}

}  // namespace
}  // namespace zabo
