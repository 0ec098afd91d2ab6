#include "content/GameSounds.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Log.h"
#include "platform/art/BakedArt.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/WavCheck.h"
#include "platform/engine/Resources.h"

namespace zabo {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr int kRate = GameSounds::kSampleRate;

float Midi(float note) {
  return 440.0f * std::pow(2.0f, (note - 69) / 12);
}

// A small noise generator, the same every run.
struct Noise {
  unsigned state = 12345;
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1;
  }
};

// Mono or stereo sample buffer that notes are mixed into; `wrap` folds tails past the end back
// to the start, which is what makes a loop seamless.
struct Mix {
  int frames;
  bool wrap;
  std::vector<float> left, right;
  Mix(float seconds, bool wrapAround)
      : frames(static_cast<int>(seconds * kRate)), wrap(wrapAround), left(frames), right(frames) {}
  void Add(int frame, float l, float r) {
    if (wrap) frame %= frames;
    if (frame < 0 || frame >= frames) return;
    left[frame] += l;
    right[frame] += r;
  }
  std::shared_ptr<AudioClip> Finish(const char* name, float peak, bool stereo) {
    float top = 1e-6f;
    for (int i = 0; i < frames; ++i) top = std::max({top, std::abs(left[i]), std::abs(right[i])});
    const float k = peak / top;
    std::vector<float> samples;
    samples.reserve(static_cast<std::size_t>(frames) * (stereo ? 2 : 1));
    for (int i = 0; i < frames; ++i) {
      if (stereo) {
        samples.push_back(left[i] * k);
        samples.push_back(right[i] * k);
      } else {
        samples.push_back((left[i] + right[i]) * 0.5f * k);
      }
    }
    return std::make_shared<AudioClip>(name, kRate, stereo ? 2 : 1, std::move(samples));
  }
};

// A soft mallet note: a round fundamental, a quick woody click and a fading overtone.
void Mallet(Mix& mix, float start, float note, float length, float gain, float pan) {
  const float f = Midi(note);
  const int first = static_cast<int>(start * kRate);
  const int count = static_cast<int>((length + 0.6f) * kRate);
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float attack = std::min(1.0f, t / 0.004f);
    const float body = std::exp(-t / (0.28f + 0.25f * length));
    float s = std::sin(2 * Pi * f * t) +
              0.18f * std::sin(2 * Pi * 2 * f * t) * std::exp(-t / 0.12f) +
              0.25f * std::sin(2 * Pi * 4.02f * f * t) * std::exp(-t / 0.025f);
    s *= attack * body * gain;
    mix.Add(first + i, s * (1 - pan), s * (1 + pan));
  }
}

// A warm, slowly swelling chord tone for the background.
void Pad(Mix& mix, float start, float note, float length, float gain) {
  const float f = Midi(note);
  const int first = static_cast<int>(start * kRate);
  const int count = static_cast<int>((length + 0.5f) * kRate);
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float env =
        std::min(1.0f, t / 0.35f) * (t > length ? std::exp(-(t - length) / 0.18f) : 1.0f);
    const float l = std::sin(2 * Pi * f * 0.998f * t) + 0.3f * std::sin(2 * Pi * 2 * f * t);
    const float r = std::sin(2 * Pi * f * 1.002f * t) + 0.3f * std::sin(2 * Pi * 2 * f * t + 0.5f);
    mix.Add(first + i, l * env * gain, r * env * gain);
  }
}

void Bass(Mix& mix, float start, float note, float length, float gain) {
  const float f = Midi(note);
  const int first = static_cast<int>(start * kRate);
  const int count = static_cast<int>((length + 0.3f) * kRate);
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float env = std::min(1.0f, t / 0.01f) * std::exp(-t / (0.5f + length * 0.3f));
    const float s = (std::sin(2 * Pi * f * t) + 0.25f * std::sin(2 * Pi * 2 * f * t)) * env * gain;
    mix.Add(first + i, s, s);
  }
}

void Shaker(Mix& mix, float start, float gain, Noise& noise) {
  const int first = static_cast<int>(start * kRate);
  float previous = 0;
  for (int i = 0; i < kRate / 20; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float n = noise.Next();
    const float high = n - previous;  // a crude high-pass keeps it airy
    previous = n;
    const float s = high * std::exp(-t / 0.012f) * gain;
    mix.Add(first + i, s * 0.8f, s * 1.2f);
  }
}

std::shared_ptr<AudioClip> MakeDrop() {
  Mix mix(0.3f, false);
  Noise noise;
  float phase = 0;
  for (int i = 0; i < mix.frames; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float f = 250 + 420 * std::exp(-t / 0.035f);  // a quick downward "plop"
    phase += 2 * Pi * f / kRate;
    const float env = std::min(1.0f, t / 0.003f) * std::exp(-t / 0.07f);
    const float s = std::sin(phase) * env + noise.Next() * 0.08f * std::exp(-t / 0.006f);
    mix.Add(i, s, s);
  }
  return mix.Finish("Drop", 0.7f, false);
}

std::shared_ptr<AudioClip> MakeMerge() {
  Mix mix(0.9f, false);
  float phase = 0;
  for (int i = 0; i < static_cast<int>(0.12f * kRate); ++i) {  // a bubbly rise...
    const float t = static_cast<float>(i) / kRate;
    phase += 2 * Pi * (380 + 900 * t / 0.12f) / kRate;
    const float s = std::sin(phase) * std::min(1.0f, t / 0.004f) * std::exp(-t / 0.06f) * 0.8f;
    mix.Add(i, s, s);
  }
  // ...then a soft two-note chime.
  for (auto [at, note] : {std::pair{0.05f, 88.0f}, std::pair{0.11f, 95.0f}}) {
    const int first = static_cast<int>(at * kRate);
    const float f = Midi(note);
    for (int i = 0; first + i < mix.frames; ++i) {
      const float t = static_cast<float>(i) / kRate;
      const float env = std::min(1.0f, t / 0.002f) * std::exp(-t / 0.22f);
      const float s = (std::sin(2 * Pi * f * t) +
                       0.3f * std::sin(2 * Pi * 2.76f * f * t) * std::exp(-t / 0.08f)) *
                      env * 0.45f;
      mix.Add(first + i, s, s);
    }
  }
  return mix.Finish("Merge", 0.7f, false);
}

std::shared_ptr<AudioClip> MakeClick() {
  Mix mix(0.08f, false);
  for (int i = 0; i < mix.frames; ++i) {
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
  Mix mix(0.5f, false);
  for (const auto& [start, note, fall] : {std::tuple{0.0f, 62.0f, 0.05f}, {0.1f, 57.0f, 0.08f}}) {
    const float f = Midi(note);
    const int first = static_cast<int>(start * kRate);
    for (int i = 0; first + i < mix.frames; ++i) {
      const float t = static_cast<float>(i) / kRate;
      const float s = (std::sin(2 * Pi * f * t) + 0.15f * std::sin(2 * Pi * 2 * f * t)) *
                      std::min(1.0f, t / 0.006f) * std::exp(-t / fall);
      mix.Add(first + i, s, s);
    }
  }
  return mix.Finish("Refuse", 0.35f, false);
}

std::shared_ptr<AudioClip> MakeGameOver() {
  Mix mix(1.8f, false);
  Mallet(mix, 0.0f, 79, 0.25f, 1, 0);
  Mallet(mix, 0.22f, 76, 0.25f, 1, 0);
  Mallet(mix, 0.44f, 72, 0.9f, 1, 0);
  Mallet(mix, 0.44f, 64, 0.9f, 0.5f, 0);
  return mix.Finish("GameOver", 0.7f, false);
}

std::shared_ptr<AudioClip> MakeCoin() {
  Mix mix(0.5f, false);
  Mallet(mix, 0.0f, 83, 0.08f, 1, 0);
  Mallet(mix, 0.07f, 88, 0.3f, 1, 0);
  return mix.Finish("Coin", 0.65f, false);
}

// Eight bars at 120 beats a minute over C, Am, F, G (twice), ending on G so it leans back into
// the first bar when it loops.
std::shared_ptr<AudioClip> MakeMainTheme() {
  constexpr float beat = 0.5f;
  constexpr int bars = 8;
  Mix mix(bars * 4 * beat, true);
  struct Note {
    float at, note, length;
  };
  // Melody, by bar: beat offset, MIDI note, length in beats.
  const std::vector<std::vector<Note>> melody{
      {{0, 76, 1}, {1, 79, 0.5f}, {1.5f, 81, 0.5f}, {2, 79, 1}, {3, 76, 1}},
      {{0, 72, 1}, {1, 74, 0.5f}, {1.5f, 76, 0.5f}, {2, 69, 2}},
      {{0, 69, 0.5f}, {0.5f, 72, 0.5f}, {1, 74, 1}, {2, 72, 0.5f}, {2.5f, 69, 0.5f}, {3, 72, 1}},
      {{0, 74, 1.5f}, {1.5f, 76, 0.5f}, {2, 74, 1}, {3, 67, 1}},
      {{0, 79, 1}, {1, 76, 0.5f}, {1.5f, 79, 0.5f}, {2, 81, 1}, {3, 79, 1}},
      {{0, 76, 1}, {1, 74, 0.5f}, {1.5f, 72, 0.5f}, {2, 76, 2}},
      {{0, 81, 1}, {1, 79, 0.5f}, {1.5f, 77, 0.5f}, {2, 76, 1}, {3, 72, 1}},
      {{0, 74, 1}, {1, 76, 0.5f}, {1.5f, 74, 0.5f}, {2, 71, 1}, {3, 74, 1}},
  };
  const std::vector<std::vector<float>> chords{
      {60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  const float roots[4] = {48, 45, 41, 43};
  Noise noise;
  for (int bar = 0; bar < bars; ++bar) {
    const float start = bar * 4 * beat;
    for (const Note& n : melody[bar])
      Mallet(mix, start + n.at * beat, n.note, n.length * beat, 0.55f, 0.15f);
    for (float tone : chords[bar % 4]) Pad(mix, start, tone, 4 * beat - 0.05f, 0.07f);
    Bass(mix, start, roots[bar % 4], 1.5f * beat, 0.32f);
    Bass(mix, start + 2 * beat, roots[bar % 4] + (bar % 2 ? 7 : 0), 1.5f * beat, 0.26f);
    for (int b = 0; b < 4; ++b) Shaker(mix, start + (b + 0.5f) * beat, 0.05f, noise);
  }
  return mix.Finish("MainTheme", 0.5f, true);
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

// The clip's length is the one its maker mixes (Mix rounds the same way); the samples wait for the
// first play, which a silent run never reaches, and come from the baked file when there is one.
// The sound device reads the baked file itself, so a played sound is never held as samples too.
template <std::shared_ptr<AudioClip> (*Make)()>
std::shared_ptr<AudioClip> Once(const char* name, float seconds, bool stereo) {
  static std::shared_ptr<AudioClip> clip = [name, seconds, stereo] {
    auto made = std::make_shared<AudioClip>(
        name, kRate, stereo ? 2 : 1, static_cast<int>(seconds * kRate), [name, seconds, stereo] {
          std::vector<float> baked =
              LoadBaked(name, stereo ? 2 : 1, static_cast<int>(seconds * kRate));
          return baked.empty() ? Make()->Samples() : baked;
        });
    const std::string path = BakedArt::Folder() + "/" + name + ".wav";
    std::error_code ec;
    if (!BakedArt::Painting() && std::filesystem::is_regular_file(path, ec)) made->SetFile(path);
    return made;
  }();
  return clip;
}

}  // namespace

void GameSounds::Bake() {
  BakedArt::PaintAlways(true);
  for (const auto& clip : {Drop(), Merge(), Click(), Refuse(), GameOver(), Coin(), MainTheme()})
    SaveBaked(*clip);
  BakedArt::PaintAlways(false);
}

std::shared_ptr<AudioClip> GameSounds::Drop() {
  return Once<MakeDrop>("Drop", 0.3f, false);
}
std::shared_ptr<AudioClip> GameSounds::Merge() {
  return Once<MakeMerge>("Merge", 0.9f, false);
}
std::shared_ptr<AudioClip> GameSounds::Click() {
  return Once<MakeClick>("Click", 0.08f, false);
}
std::shared_ptr<AudioClip> GameSounds::Refuse() {
  return Once<MakeRefuse>("Refuse", 0.5f, false);
}
std::shared_ptr<AudioClip> GameSounds::GameOver() {
  return Once<MakeGameOver>("GameOver", 1.8f, false);
}
std::shared_ptr<AudioClip> GameSounds::Coin() {
  return Once<MakeCoin>("Coin", 0.5f, false);
}
std::shared_ptr<AudioClip> GameSounds::MainTheme() {
  return Once<MakeMainTheme>("MainTheme", 8 * 4 * 0.5f, true);
}

void GameSounds::RegisterResources(Resources& resources) {
  resources.Register<AudioClip>("Audio/SE/Drop", &Drop);
  resources.Register<AudioClip>("Audio/SE/Merge", &Merge);
  resources.Register<AudioClip>("Audio/SE/Click", &Click);
  resources.Register<AudioClip>("Audio/SE/Refuse", &Refuse);
  resources.Register<AudioClip>("Audio/SE/GameOver", &GameOver);
  resources.Register<AudioClip>("Audio/SE/Coin", &Coin);
  resources.Register<AudioClip>("Audio/BGM/MainTheme", &MainTheme);
  // The groups live with the resources (one set per engine run), so volumes start fresh.
  auto master = std::make_shared<AudioMixerGroup>("Master");
  resources.Register<AudioMixerGroup>("Audio/Mixer/Master", [master] { return master; });
  resources.Register<AudioMixerGroup>(
      "Audio/Mixer/BGM", [master] { return std::make_shared<AudioMixerGroup>("BGM", master); });
  resources.Register<AudioMixerGroup>(
      "Audio/Mixer/SE", [master] { return std::make_shared<AudioMixerGroup>("SE", master); });
}

}  // namespace zabo
