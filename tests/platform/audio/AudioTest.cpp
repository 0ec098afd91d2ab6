#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "helpers/TempFolder.h"
#include "helpers/WavBytes.h"
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"

namespace zabo {
namespace {

std::shared_ptr<AudioClip> Tone(float seconds) {
  return std::make_shared<AudioClip>(
      "Tone", 1000, 1, std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.1f));
}

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() : engine_(EngineConfig{1, 0.02f}) {
    object_ = &engine_.CreateObject("Speaker");
    source_ = &object_->AddComponent<AudioSource>(Tone(0.1f));
    engine_.Frame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Frame();
  }
  Engine engine_;
  SceneObject* object_;
  AudioSource* source_;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOrUntilStoppedWhenLooped) {
  source_->Play();
  EXPECT_TRUE(source_->IsPlaying());
  Frames(4);  // 0.08 s of 0.1 s
  EXPECT_TRUE(source_->IsPlaying());
  Frames(2);
  EXPECT_FALSE(source_->IsPlaying());

  engine_.TimeScale(0);  // sound does not follow the game's time scale
  source_->Loop(true);
  source_->Play();
  Frames(20);
  EXPECT_TRUE(source_->IsPlaying());
  source_->Stop();
  EXPECT_FALSE(source_->IsPlaying());

  source_->Play();
  object_->SetActive(false);  // a disabled source falls silent
  EXPECT_FALSE(source_->IsPlaying());
}

TEST(AudioMixerTest, LoudnessIsSourceTimesGroupsTimesListener) {
  Engine engine(EngineConfig{1, 0.02f});
  auto master = std::make_shared<AudioMixerGroup>("Master");
  auto music = std::make_shared<AudioMixerGroup>("BGM", master);
  AudioSource& source = engine.CreateObject("Music").AddComponent<AudioSource>(Tone(1), 0.5f);
  source.OutputAudioMixerGroup(music);
  music->Volume(0.5f);
  master->Decibels(-6.0206f);  // half
  EXPECT_NEAR(source.EffectiveVolume(), 0.125f, 1e-4f);
  AudioListener::Volume(0.5f);
  EXPECT_NEAR(source.EffectiveVolume(), 0.0625f, 1e-4f);
  AudioListener::Volume(1);
  master->Muted(true);
  EXPECT_EQ(source.EffectiveVolume(), 0);
  EXPECT_EQ(AudioMixerGroup("x").Decibels(), 0);
}

// SDL's sound driver for one test, as it was afterwards.
class SoundDriver {
 public:
  explicit SoundDriver(const char* name) {
    if (const char* now = std::getenv("SDL_AUDIODRIVER")) before_ = now;
    Set(name);
  }
  ~SoundDriver() {
    if (before_)
      setenv("SDL_AUDIODRIVER", before_->c_str(), 1);
    else
      unsetenv("SDL_AUDIODRIVER");
  }
  void Set(const char* name) const { setenv("SDL_AUDIODRIVER", name, 1); }

 private:
  std::optional<std::string> before_;
};

TEST(AudioDeviceTest, WithoutADeviceItPlaysSilentlyAndSaysSoOnce) {
  AudioDevice& device = AudioDevice::Instance();
  device.Close();
  SoundDriver driver("no-such-driver");
  {
    LogCapture log;
    device.Open();
    EXPECT_TRUE(device.IsSilent());
    EXPECT_EQ(log.Count(LogLevel::Info, "No sound device"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(device.Play(*Tone(1), false, 1), 0u);  // nothing to play on, and no error
  }
  // The dummy driver is a device: plays are real there.
  driver.Set("dummy");
  device.Open();
  ASSERT_TRUE(device.IsOpen());
  const auto clip = Tone(1);  // a clip that goes takes its sound with it
  const auto ticket = device.Play(*clip, true, 0.5f);
  EXPECT_NE(ticket, 0u);
  EXPECT_TRUE(device.IsPlaying(ticket));
  device.Stop(ticket);
  EXPECT_FALSE(device.IsPlaying(ticket));
  device.Close();
}

// A device opened after the first frame: a tune asked for before it opens starts then, under the
// ticket already handed out, even when the loop was set just after the start; a sound played once
// meanwhile is not heard, and one stopped meanwhile never starts.
TEST(AudioDeviceTest, WhatIsPlayedBeforeTheDeviceOpensLaterStartsWithIt) {
  AudioDevice& device = AudioDevice::Instance();
  device.Close();
  const SoundDriver driver("dummy");
  const auto tune = Tone(1), click = Tone(0.05f), gone = Tone(1);
  device.OpenLater();
  ASSERT_TRUE(device.Pending());
  const auto first = device.Play(*tune, false, 0.5f);
  device.Stop(first);  // the source turning its play into a loop
  const auto loop = device.Play(*tune, true, 0.5f);
  const auto once = device.Play(*click, false, 1);
  const auto stopped = device.Play(*gone, true, 1);
  device.Stop(stopped);
  for (auto ticket : {loop, once}) EXPECT_TRUE(device.IsPlaying(ticket));
  EXPECT_FALSE(device.IsPlaying(stopped));
  device.OpenPending();
  ASSERT_TRUE(device.IsOpen());
  EXPECT_TRUE(device.IsPlaying(loop));
  for (auto ticket : {first, once, stopped}) EXPECT_FALSE(device.IsPlaying(ticket));
  device.Close();
}

// A 16-bit mono WAV of `seconds` of a quiet tone at 8 kHz.
void WriteWav(const std::string& path, float seconds) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * 8000));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = i % 40 < 20 ? 2000 : -2000;
  std::ofstream(path, std::ios::binary) << test::WavBytes(8000, 1, 16, test::Pcm16(samples));
}

// A long sound with a file of its own is streamed from it, one at a time; a file that cannot be
// streamed leaves the sound played whole from its samples.
TEST(AudioDeviceTest, ALongSoundWithAFileIsStreamedAndADamagedFileIsPlayedWhole) {
  test::TempFolder folder;
  const std::string tunePath = (folder.Path() / "tune.wav").string();
  const std::string otherPath = (folder.Path() / "other.wav").string();
  const std::string damagedPath = (folder.Path() / "damaged.wav").string();
  WriteWav(tunePath, 6);
  WriteWav(otherPath, 6);
  std::ofstream(damagedPath) << "RIFF....not a sound";
  auto clipOf = [](const std::string& path) {
    auto clip = std::make_shared<AudioClip>("Tune", 8000, 1, std::vector<float>(6 * 8000, 0.1f));
    clip->SetFile(path);
    return clip;
  };
  const auto tune = clipOf(tunePath), other = clipOf(otherPath), damaged = clipOf(damagedPath);
  AudioDevice& device = AudioDevice::Instance();
  device.Close();
  const SoundDriver driver("dummy");
  device.Open();
  ASSERT_TRUE(device.IsOpen());
  const auto first = device.Play(*tune, true, 0.5f);
  EXPECT_TRUE(device.IsPlaying(first));
  device.SetVolume(first, 0.2f);
  const auto second = device.Play(*other, true, 0.5f);  // takes over from the first
  EXPECT_TRUE(device.IsPlaying(second));
  EXPECT_FALSE(device.IsPlaying(first));
  device.Stop(second);
  EXPECT_FALSE(device.IsPlaying(second));
  LogCapture log;
  const auto whole = device.Play(*damaged, true, 0.5f);
  EXPECT_TRUE(device.IsPlaying(whole));
  EXPECT_EQ(log.Count(LogLevel::Warning, "The sound file is not used"), 1);
  device.Close();
}

// A sound made ahead (on the title) is not made again when it is first played (at a merge):
// silent, nothing is made for it.
TEST(AudioDeviceTest, ASoundPreparedAheadIsNotMadeAgainAtItsFirstPlay) {
  AudioDevice& device = AudioDevice::Instance();
  device.Close();
  int makes = 0;
  const auto clip = std::make_shared<AudioClip>("Chime", 1000, 1, 100, [&makes] {
    ++makes;
    return std::vector<float>(100, 0.1f);
  });
  SoundDriver driver("no-such-driver");
  device.Open();
  device.Prepare(*clip);
  EXPECT_EQ(makes, 0);
  driver.Set("dummy");
  device.Open();
  ASSERT_TRUE(device.IsOpen());
  device.Prepare(*clip);
  EXPECT_EQ(makes, 1);
  const auto ticket = device.Play(*clip, false, 1);
  EXPECT_TRUE(device.IsPlaying(ticket));
  EXPECT_EQ(makes, 1);
  device.Stop(ticket);
  device.Close();
}

}  // namespace
}  // namespace zabo
