#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "helpers/TempFolder.h"
#include "helpers/WavBytes.h"
#include "platform/audio/SoundMixer.h"
#include "platform/audio/WavStream.h"

namespace zabo {
namespace {

std::shared_ptr<const PcmSound> Sound(std::vector<std::int16_t> samples) {
  auto sound = std::make_shared<PcmSound>();
  sound->samples = std::move(samples);
  return sound;
}

std::vector<std::int16_t> Mixed(SoundMixer& mixer, int frames) {
  std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2, 1234);
  mixer.Mix(out.data(), frames);
  return out;
}

// Channels add up at their volumes and clip at 16 bits; a sound played once ends and frees its
// channel, a looped one goes round.
TEST(SoundMixerTest, ChannelsAddAtTheirVolumesClipAndEndOrLoop) {
  SoundMixer mixer;  // never opened: Mix is called here as the device would
  const int once = mixer.Play(Sound({1000, -1000, 2000, -2000}), false, 0.5f);
  const int looped = mixer.Play(Sound({100, 100}), true, 1);
  ASSERT_GE(once, 0);
  ASSERT_GE(looped, 0);
  EXPECT_NE(once, looped);
  EXPECT_EQ(Mixed(mixer, 3), (std::vector<std::int16_t>{600, -400, 1100, -900, 100, 100}));
  EXPECT_FALSE(mixer.Playing(once));
  EXPECT_TRUE(mixer.Playing(looped));
  const int loud = mixer.Play(Sound({30000, -30000}), true, 1);
  EXPECT_EQ(loud, once);  // the ended sound's channel is free again
  EXPECT_EQ(Mixed(mixer, 1), (std::vector<std::int16_t>{30100, -29900}));
  const int louder = mixer.Play(Sound({30000, -30000}), true, 1);
  EXPECT_EQ(Mixed(mixer, 1), (std::vector<std::int16_t>{32767, -32768}));
  for (int channel : {looped, loud, louder}) mixer.Halt(channel);
  EXPECT_EQ(Mixed(mixer, 2), std::vector<std::int16_t>(4, 0));
  mixer.SetVolume(-1, 1);  // out of range: ignored
  EXPECT_FALSE(mixer.Playing(SoundMixer::kChannels));
}

TEST(SoundMixerTest, EveryChannelBusyRefusesTheNextSound) {
  SoundMixer mixer;
  for (int i = 0; i < SoundMixer::kChannels; ++i) ASSERT_EQ(mixer.Play(Sound({1, 1}), true, 1), i);
  EXPECT_EQ(mixer.Play(Sound({1, 1}), true, 1), -1);
  EXPECT_EQ(mixer.Play(Sound({}), true, 1), -1);
}

// A file of 8 kHz mono comes out at the mixer's rate in stereo, the same sound on both sides, and
// loops on without a gap or stops at its end.
TEST(SoundMixerTest, AStreamedFileIsConvertedAndLoopsOrEnds) {
  test::TempFolder folder;
  const std::string path = (folder.Path() / "tune.wav").string();
  std::vector<std::int16_t> samples(800, 8000);  // a tenth of a second
  std::ofstream(path, std::ios::binary) << test::WavBytes(8000, 1, 16, test::Pcm16(samples));
  constexpr int kTenth = SoundMixer::kRate / 10;

  std::string problem;
  auto once = WavStream::Open(path, &problem);
  ASSERT_TRUE(once) << problem;
  std::vector<std::int16_t> out(2 * kTenth * 3);
  int total = 0;
  for (int got; (got = once->Read(out.data(), 512, false)) > 0;) total += got;
  EXPECT_NEAR(total, kTenth, 64);

  SoundMixer mixer;
  mixer.PlayStream(WavStream::Open(path, &problem), true, 0.5f);
  const auto mixed = Mixed(mixer, 3 * kTenth);
  EXPECT_TRUE(mixer.StreamPlaying());
  // Past the resampler's first few frames, the whole three loops hold the steady level.
  for (std::size_t i = 200; i < mixed.size(); i += 2) {
    ASSERT_NEAR(mixed[i], 4000, 40) << "at frame " << i / 2;
    ASSERT_EQ(mixed[i], mixed[i + 1]);
  }
  mixer.PlayStream(WavStream::Open(path, &problem), false, 1);
  Mixed(mixer, 2 * kTenth);
  EXPECT_FALSE(mixer.StreamPlaying());
}

TEST(SoundMixerTest, FilesThatAreNoPlayableWavAreRefusedWithAReason) {
  test::TempFolder folder;
  const std::string pcm = test::Pcm16({1, 2, 3, 4});
  const std::string good = test::WavBytes(8000, 1, 16, pcm);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"not RIFF", "RIFX" + good.substr(4)},
      {"no data chunk", good.substr(0, 36)},
      {"no sound in the data", test::WavBytes(8000, 1, 16, "")},
      {"24-bit", test::WavBytes(8000, 1, 24, std::string(6, '\0'))},
      {"six channels", test::WavBytes(8000, 6, 16, std::string(24, '\0'))},
      {"a rate of 10", test::WavBytes(10, 1, 16, pcm)},
      {"data before its format", "RIFF\x10\0\0\0WAVEdata\x04\0\0\0" + pcm.substr(0, 4)},
  };
  for (const auto& c : cases) {
    const std::string path = (folder.Path() / "bad.wav").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
    std::string problem;
    EXPECT_FALSE(WavStream::Open(path, &problem)) << c.name;
    EXPECT_FALSE(problem.empty()) << c.name;
  }
  std::string problem;
  EXPECT_FALSE(WavStream::Open((folder.Path() / "missing.wav").string(), &problem));
  EXPECT_FALSE(problem.empty());
  EXPECT_FALSE(SoundMixer::Load(SDL_RWFromConstMem("RIFF", 4), &problem));
}

// A sound loaded whole is converted as the stream is: 8-bit mono at 22.05 kHz comes out as twice
// the frames, in stereo.
TEST(SoundMixerTest, ALoadedSoundIsConvertedToTheMixersFormat) {
  const std::string wav = test::WavBytes(22050, 1, 8, std::string(1000, '\xC0'));
  std::string problem;
  const auto sound =
      SoundMixer::Load(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), &problem);
  ASSERT_TRUE(sound) << problem;
  EXPECT_NEAR(static_cast<double>(sound->Frames()), 2000, 8);
  EXPECT_NEAR(sound->samples[1000], 0x40 << 8, 256);
  EXPECT_EQ(sound->samples[1000], sound->samples[1001]);
}

}  // namespace
}  // namespace zabo
