#include "content/GameSounds.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "content/GameTunes.h"
#include "content/SoundMix.h"
#include "platform/Log.h"
#include "platform/art/BakedArt.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/WavCheck.h"
#include "platform/engine/Resources.h"

namespace zabo {
namespace {

constexpr int kRate = GameSounds::kSampleRate;

// The merge chime's note for each merged kind from 2 to 10, on the play tune's pentatonic scale,
// so a run of merges climbs in tune with the music.
constexpr float kMergeNotes[] = {74, 76, 78, 81, 83, 86, 88, 90, 93};
constexpr int kFirstMerged = 2;
constexpr int kMergeSteps = static_cast<int>(std::size(kMergeNotes));
static_assert(kFirstMerged + kMergeSteps == GameSounds::kWatermelonKind);

constexpr float kDropSeconds = 0.3f, kMergeSeconds = 0.9f, kClickSeconds = 0.08f,
                kRefuseSeconds = 0.5f, kGameOverSeconds = 1.8f, kCoinSeconds = 1.1f,
                kResultSeconds = 1.5f, kWatermelonSeconds = 2.0f;

std::shared_ptr<AudioClip> MakeDrop() {
  SoundMix mix(kDropSeconds, false);
  float phase = 0;
  for (int i = 0; i < mix.Frames(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float f = 250 + 420 * std::exp(-t / 0.035f);  // a quick downward "plop"
    phase += 2 * std::numbers::pi_v<float> * f / kRate;
    const float env = std::min(1.0f, t / 0.003f) * std::exp(-t / 0.07f);
    const float s = std::sin(phase) * env + mix.Noise() * 0.08f * std::exp(-t / 0.006f);
    mix.Add(i, s, s);
  }
  return mix.Finish("Drop", 0.7f, false);
}

// A bubbly rise into a chime and its fifth; from kind 7 on a lower octave gives it weight.
std::shared_ptr<AudioClip> MakeMerge(int mergedKind) {
  const float note = kMergeNotes[mergedKind - kFirstMerged];
  SoundMix mix(kMergeSeconds, false);
  mix.Glide(0, SoundMix::Midi(note) * 0.35f, SoundMix::Midi(note) * 0.9f, 0.12f, 0.6f);
  mix.Chime(0.05f, note, 0.45f, 0.22f);
  mix.Chime(0.09f, note + 7, 0.3f, 0.2f);
  if (mergedKind >= 7) mix.Chime(0.05f, note - 12, 0.25f, 0.3f);
  return mix.Finish(GameSounds::MergeName(mergedKind).c_str(), 0.7f, false);
}

// The watermelon's own: a glide, a two-octave run up and a ringing chord over a low mallet.
std::shared_ptr<AudioClip> MakeWatermelon() {
  SoundMix mix(kWatermelonSeconds, false);
  mix.Glide(0, 200, 900, 0.15f, 0.5f);
  const float run[] = {74, 78, 81, 86, 90, 93};
  for (int i = 0; i < 6; ++i) mix.Chime(0.05f + 0.07f * i, run[i], 0.35f, 0.3f);
  for (float tone : {86.0f, 90.0f, 93.0f, 98.0f}) mix.Chime(0.5f, tone, 0.28f, 0.6f);
  mix.Mallet(0.5f, 62, 0.8f, 0.5f, 0);
  mix.Mallet(0.5f, 50, 0.8f, 0.4f, 0);
  for (int i = 0; i < 5; ++i) mix.Shaker(0.5f + 0.11f * i, 0.12f);
  return mix.Finish(GameSounds::MergeName(GameSounds::kWatermelonKind).c_str(), 0.75f, false);
}

std::shared_ptr<AudioClip> MakeClick() {
  SoundMix mix(kClickSeconds, false);
  constexpr float Pi = std::numbers::pi_v<float>;
  for (int i = 0; i < mix.Frames(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float s = (std::sin(2 * Pi * 1320 * t) + 0.4f * std::sin(2 * Pi * 2640 * t)) *
                    std::min(1.0f, t / 0.001f) * std::exp(-t / 0.014f);
    mix.Add(i, s, s);
  }
  return mix.Finish("Click", 0.5f, false);
}

// Two soft low notes stepping down, for a press the game turns down: quieter and rounder than the
// click, so that it reads as "not now" rather than as a fault.
std::shared_ptr<AudioClip> MakeRefuse() {
  SoundMix mix(kRefuseSeconds, false);
  for (const auto& [start, note, fall] : {std::tuple{0.0f, 62.0f, 0.05f}, {0.1f, 57.0f, 0.08f}}) {
    const float f = SoundMix::Midi(note);
    const int first = static_cast<int>(start * kRate);
    for (int i = 0; first + i < mix.Frames(); ++i) {
      const float t = static_cast<float>(i) / kRate;
      const float s = (std::sin(2 * std::numbers::pi_v<float> * f * t) +
                       0.15f * std::sin(2 * std::numbers::pi_v<float> * 2 * f * t)) *
                      std::min(1.0f, t / 0.006f) * std::exp(-t / fall);
      mix.Add(first + i, s, s);
    }
  }
  return mix.Finish("Refuse", 0.35f, false);
}

std::shared_ptr<AudioClip> MakeGameOver() {
  SoundMix mix(kGameOverSeconds, false);
  mix.Mallet(0.0f, 79, 0.25f, 1, 0);
  mix.Mallet(0.22f, 76, 0.25f, 1, 0);
  mix.Mallet(0.44f, 72, 0.9f, 1, 0);
  mix.Mallet(0.44f, 64, 0.9f, 0.5f, 0);
  return mix.Finish("GameOver", 0.7f, false);
}

// Two coin dings, then a sparkle that runs up to the top.
std::shared_ptr<AudioClip> MakeCoin() {
  SoundMix mix(kCoinSeconds, false);
  mix.Mallet(0.0f, 83, 0.08f, 1, 0);
  mix.Mallet(0.07f, 88, 0.12f, 1, 0);
  const float run[] = {90, 93, 98};
  for (int i = 0; i < 3; ++i) mix.Chime(0.2f + 0.07f * i, run[i], 0.35f, 0.25f);
  mix.Shaker(0.34f, 0.15f);
  return mix.Finish("Coin", 0.65f, false);
}

// A bright rising arpeggio in D that lands on a chord: the score is in.
std::shared_ptr<AudioClip> MakeResult() {
  SoundMix mix(kResultSeconds, false);
  const float run[] = {74, 78, 81};
  for (int i = 0; i < 3; ++i) mix.Mallet(0.12f * i, run[i], 0.1f, 0.8f, 0);
  for (float tone : {86.0f, 81.0f, 62.0f}) mix.Mallet(0.36f, tone, 0.6f, 0.7f, 0);
  mix.Chime(0.36f, 93, 0.2f, 0.4f);
  return mix.Finish("Result", 0.7f, false);
}

// A clip baked at build time (tools/asset-baker) as 16-bit PCM: empty when there is none or it does
// not hold exactly `frames` frames of `channels`.
std::vector<float> LoadBaked(const std::string& name, int channels, int frames) {
  if (BakedArt::Painting()) return {};
  const std::string path = BakedArt::Folder() + "/" + name + ".wav";
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {};
  // SDL's reader is not shown a file it could choke on.
  if (const std::string problem = WavCheck::Problem(path); !problem.empty()) {
    Log::Warning("The baked sound is unusable: " + problem + "; making it anew");
    return {};
  }
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &data, &bytes)) {
    Log::Warning("The baked sound " + path + " is unreadable (" + SDL_GetError() +
                 "); making it anew");
    return {};
  }
  std::vector<float> samples;
  const std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
  if (spec.format == AUDIO_S16LSB && spec.channels == channels && spec.freq == kRate &&
      bytes == count * 2) {
    samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      const auto v = static_cast<std::int16_t>(data[2 * i] | (data[2 * i + 1] << 8));
      samples[i] = static_cast<float>(v) / 32767;
    }
  } else {
    Log::Warning("The baked sound " + path + " is of another kind or length; making it anew");
  }
  SDL_FreeWAV(data);
  return samples;
}

void SaveBaked(const AudioClip& clip) {
  const std::string path = BakedArt::Folder() + "/" + clip.Name() + ".wav";
  std::ofstream out(path, std::ios::binary);
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  const auto data = static_cast<std::uint32_t>(clip.Samples().size() * 2);
  const auto channels = static_cast<std::uint32_t>(clip.Channels());
  out.write("RIFF", 4);
  put(36 + data, 4);
  out.write("WAVEfmt ", 8);
  put(16, 4);
  put(1, 2);
  put(channels, 2);
  put(static_cast<std::uint32_t>(clip.SampleRate()), 4);
  put(static_cast<std::uint32_t>(clip.SampleRate()) * channels * 2, 4);
  put(channels * 2, 2);
  put(16, 2);
  out.write("data", 4);
  put(data, 4);
  for (float s : clip.Samples())
    put(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))),
        2);
  if (!out) throw std::runtime_error("cannot write " + path);
}

// The clip's length is the one its maker mixes (SoundMix rounds the same way); the samples wait
// for the first play, which a silent run never reaches, and come from the baked file when there
// is one. The sound device reads the baked file itself, so a played sound is never held as
// samples too.
std::shared_ptr<AudioClip> Lazy(const std::string& name, float seconds, bool stereo,
                                std::function<std::shared_ptr<AudioClip>()> make) {
  const int channels = stereo ? 2 : 1, frames = static_cast<int>(seconds * kRate);
  auto made = std::make_shared<AudioClip>(name, kRate, channels, frames, [=] {
    std::vector<float> baked = LoadBaked(name, channels, frames);
    return baked.empty() ? make()->Samples() : baked;
  });
  const std::string path = BakedArt::Folder() + "/" + name + ".wav";
  std::error_code ec;
  if (!BakedArt::Painting() && std::filesystem::is_regular_file(path, ec)) made->SetFile(path);
  return made;
}

}  // namespace

void GameSounds::Bake() {
  BakedArt::PaintAlways(true);
  for (const auto& clips : {Effects(), Tunes()})
    for (const auto& clip : clips) SaveBaked(*clip);
  BakedArt::PaintAlways(false);
}

std::vector<std::shared_ptr<AudioClip>> GameSounds::Effects() {
  std::vector<std::shared_ptr<AudioClip>> all{Drop(),     Click(), Refuse(),
                                              GameOver(), Coin(),  Result()};
  for (int kind = kFirstMerged; kind <= kWatermelonKind; ++kind) all.push_back(Merge(kind));
  return all;
}

std::vector<std::shared_ptr<AudioClip>> GameSounds::Tunes() {
  return {MainTheme(), PlayTheme()};
}

std::shared_ptr<AudioClip> GameSounds::Drop() {
  static const auto clip = Lazy("Drop", kDropSeconds, false, &MakeDrop);
  return clip;
}
std::shared_ptr<AudioClip> GameSounds::Click() {
  static const auto clip = Lazy("Click", kClickSeconds, false, &MakeClick);
  return clip;
}
std::shared_ptr<AudioClip> GameSounds::Refuse() {
  static const auto clip = Lazy("Refuse", kRefuseSeconds, false, &MakeRefuse);
  return clip;
}
std::shared_ptr<AudioClip> GameSounds::GameOver() {
  static const auto clip = Lazy("GameOver", kGameOverSeconds, false, &MakeGameOver);
  return clip;
}
std::shared_ptr<AudioClip> GameSounds::Coin() {
  static const auto clip = Lazy("Coin", kCoinSeconds, false, &MakeCoin);
  return clip;
}
std::shared_ptr<AudioClip> GameSounds::Result() {
  static const auto clip = Lazy("Result", kResultSeconds, false, &MakeResult);
  return clip;
}
std::shared_ptr<AudioClip> GameSounds::MainTheme() {
  static const auto clip = Lazy("MainTheme", GameTunes::kTitleSeconds, true, &GameTunes::MakeTitle);
  return clip;
}
std::shared_ptr<AudioClip> GameSounds::PlayTheme() {
  static const auto clip = Lazy("PlayTheme", GameTunes::kPlaySeconds, true, &GameTunes::MakePlay);
  return clip;
}

std::string GameSounds::MergeName(int mergedKind) {
  mergedKind = std::clamp(mergedKind, kFirstMerged, kWatermelonKind);
  return mergedKind == kWatermelonKind ? "Watermelon" : "Merge" + std::to_string(mergedKind);
}

std::shared_ptr<AudioClip> GameSounds::Merge(int mergedKind) {
  static const auto clips = [] {
    std::vector<std::shared_ptr<AudioClip>> made;
    for (int kind = kFirstMerged; kind < kWatermelonKind; ++kind)
      made.push_back(
          Lazy(MergeName(kind), kMergeSeconds, false, [kind] { return MakeMerge(kind); }));
    made.push_back(Lazy(MergeName(kWatermelonKind), kWatermelonSeconds, false, &MakeWatermelon));
    return made;
  }();
  return clips[static_cast<std::size_t>(std::clamp(mergedKind, kFirstMerged, kWatermelonKind) -
                                        kFirstMerged)];
}

void GameSounds::RegisterResources(Resources& resources) {
  // The clips are made when first loaded, once the baked folder is known.
  resources.Register<AudioClip>("Audio/SE/Drop", &Drop);
  resources.Register<AudioClip>("Audio/SE/Click", &Click);
  resources.Register<AudioClip>("Audio/SE/Refuse", &Refuse);
  resources.Register<AudioClip>("Audio/SE/GameOver", &GameOver);
  resources.Register<AudioClip>("Audio/SE/Coin", &Coin);
  resources.Register<AudioClip>("Audio/SE/Result", &Result);
  for (int kind = kFirstMerged; kind <= kWatermelonKind; ++kind)
    resources.Register<AudioClip>("Audio/SE/" + MergeName(kind), [kind] { return Merge(kind); });
  resources.Register<AudioClip>("Audio/BGM/MainTheme", &MainTheme);
  resources.Register<AudioClip>("Audio/BGM/PlayTheme", &PlayTheme);
  // The groups live with the resources (one set per engine run), so volumes start fresh.
  auto master = std::make_shared<AudioMixerGroup>("Master");
  resources.Register<AudioMixerGroup>("Audio/Mixer/Master", [master] { return master; });
  resources.Register<AudioMixerGroup>(
      "Audio/Mixer/BGM", [master] { return std::make_shared<AudioMixerGroup>("BGM", master); });
  resources.Register<AudioMixerGroup>(
      "Audio/Mixer/SE", [master] { return std::make_shared<AudioMixerGroup>("SE", master); });
}

}  // namespace zabo
