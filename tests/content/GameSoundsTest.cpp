#include "content/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace zabo {
namespace {

// The MIDI note (48 to 108) that carries most of the clip's energy between `from` and `to`
// seconds: a Goertzel filter per semitone over the mono samples.
int LoudestNote(const AudioClip& clip, float from, float to) {
  const auto& s = clip.Samples();
  const int rate = clip.SampleRate(), first = static_cast<int>(from * rate),
            last = std::min(clip.Frames(), static_cast<int>(to * rate));
  int best = 0;
  double bestPower = -1;
  for (int note = 48; note <= 108; ++note) {
    const double f = 440.0 * std::pow(2.0, (note - 69) / 12.0);
    const double c = 2 * std::cos(2 * std::numbers::pi * f / rate);
    double s1 = 0, s2 = 0;
    for (int i = first; i < last; ++i) {
      const double v = s[static_cast<std::size_t>(i * clip.Channels())] + c * s1 - s2;
      s2 = s1;
      s1 = v;
    }
    const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
    if (power > bestPower) bestPower = power, best = note;
  }
  return best;
}

TEST(GameSoundsTest, EveryClipHasItsLengthBeforeSynthesisAndANameOfItsOwn) {
  std::set<std::string> names;
  for (const auto& clips : {GameSounds::Effects(), GameSounds::Tunes()})
    for (const auto& clip : clips) {
      SCOPED_TRACE(clip->Name());
      EXPECT_TRUE(names.insert(clip->Name()).second);
      const int frames = clip->Frames();
      EXPECT_GT(frames, 0);
      EXPECT_EQ(clip->Samples().size(), static_cast<std::size_t>(frames) * clip->Channels());
      EXPECT_TRUE(clip->Made());
    }
  for (const auto& clip : GameSounds::Effects()) {
    SCOPED_TRACE(clip->Name());
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_LE(clip->Length(), 2.0f);  // a jingle too is over before the next tap
  }
  EXPECT_LT(GameSounds::Click()->Length(), 0.2f);
}

TEST(GameSoundsTest, BothTunesLoopWithoutAClickAtTheSeam) {
  for (const auto& [tune, seconds] :
       {std::pair{GameSounds::MainTheme(), 16.0f}, std::pair{GameSounds::PlayTheme(), 20.0f}}) {
    SCOPED_TRACE(tune->Name());
    EXPECT_EQ(tune->Channels(), 2);
    EXPECT_NEAR(tune->Length(), seconds, 0.01f);
    const auto& s = tune->Samples();
    const int frames = tune->Frames();
    // The step from the last frame back to the first is an ordinary step of the tune: well
    // inside the steps its notes take, where a cut-off tail would jump by its whole loudness.
    std::vector<float> steps;
    for (int i = 0; i + 1 < frames; ++i)
      for (int c = 0; c < 2; ++c) steps.push_back(std::abs(s[(i + 1) * 2 + c] - s[i * 2 + c]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const float usual = steps[steps.size() * 99 / 100];
    for (int c = 0; c < 2; ++c) EXPECT_LE(std::abs(s[c] - s[(frames - 1) * 2 + c]), usual);
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.0f);
  }
  EXPECT_FALSE(GameSounds::MainTheme()->Samples() == GameSounds::PlayTheme()->Samples());
}

TEST(GameSoundsTest, MergeChimesRiseWithTheKindAndTheWatermelonHasItsOwn) {
  int previous = 0;
  for (int kind = 2; kind < GameSounds::kWatermelonKind; ++kind) {
    SCOPED_TRACE(kind);
    const auto clip = GameSounds::Merge(kind);
    EXPECT_EQ(clip->Name(), "Merge" + std::to_string(kind));
    const int note = LoudestNote(*clip, 0.05f, 0.6f);
    EXPECT_GT(note, previous);
    previous = note;
  }
  const auto melon = GameSounds::Merge(GameSounds::kWatermelonKind);
  EXPECT_EQ(melon->Name(), "Watermelon");
  EXPECT_GT(melon->Length(), GameSounds::Merge(10)->Length());  // a celebration, not a chime
  // Kinds beyond the ends take the nearest clip rather than failing mid-game.
  EXPECT_EQ(GameSounds::Merge(0), GameSounds::Merge(2));
  EXPECT_EQ(GameSounds::Merge(99), melon);
}

}  // namespace
}  // namespace zabo
