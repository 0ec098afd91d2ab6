/*
 * Synthesises notes sample by sample into two float buffers, one for each side, at kRate frames a
 * second. The instrument methods turn their times into frames, shape sine waves or noise with an
 * envelope and pass the result to Add, which alone decides whether a frame folds round, lands or
 * is dropped. Levels simply sum while mixing, so they may go far beyond 1 until Finish scales a
 * copy into a clip. Notes can be added in any order except for Shaker, whose calls share one
 * running noise state.
 */
#include "content/SoundMix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/AudioClip.h"

namespace zabo {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr int kRate = SoundMix::kRate;

int FrameAt(float seconds) {
  return static_cast<int>(seconds * kRate);
}

}  // namespace

float SoundMix::Midi(float note) {
  return 440.0f * std::pow(2.0f, (note - 69) / 12);
}

SoundMix::SoundMix(float seconds, bool wrap)
    : frames_(FrameAt(seconds)), wrap_(wrap), left_(frames_), right_(frames_) {}

// With wrap, frame 44110 of a 44100-frame mix lands on 10. The remainder of a negative frame stays
// negative, so it is dropped in both modes. Wrapping needs at least one frame, as the modulo
// divides by frames_.
void SoundMix::Add(int frame, float left, float right) {
  if (wrap_) frame %= frames_;
  if (frame < 0 || frame >= frames_) return;
  left_[frame] += left;
  right_[frame] += right;
}

// The two sides always sum to 2s, so the mono fold in Finish gives s whatever the pan: 0.5 puts
// 0.5s left and 1.5s right.
void SoundMix::Mallet(float start, float note, float length, float gain, float pan) {
  const float f = Midi(note);
  const int first = FrameAt(start);
  const int count = FrameAt(length + 0.6f);
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float attack = std::min(1.0f, t / 0.004f);
    const float body = std::exp(-t / (0.28f + 0.25f * length));
    float s = std::sin(2 * Pi * f * t) +
              0.18f * std::sin(2 * Pi * 2 * f * t) * std::exp(-t / 0.12f) +
              0.25f * std::sin(2 * Pi * 4.02f * f * t) * std::exp(-t / 0.025f);
    s *= attack * body * gain;
    Add(first + i, s * (1 - pan), s * (1 + pan));
  }
}

void SoundMix::Pad(float start, float note, float length, float gain) {
  const float f = Midi(note);
  const int first = FrameAt(start);
  const int count = FrameAt(length + 0.5f);
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float env =
        std::min(1.0f, t / 0.35f) * (t > length ? std::exp(-(t - length) / 0.18f) : 1.0f);
    // The sides are detuned in opposite directions for width: a 440 Hz note sounds at 439.12 on
    // the left and 440.88 on the right.
    const float l = std::sin(2 * Pi * f * 0.998f * t) + 0.3f * std::sin(2 * Pi * 2 * f * t);
    const float r = std::sin(2 * Pi * f * 1.002f * t) + 0.3f * std::sin(2 * Pi * 2 * f * t + 0.5f);
    Add(first + i, l * env * gain, r * env * gain);
  }
}

void SoundMix::Bass(float start, float note, float length, float gain) {
  const float f = Midi(note);
  const int first = FrameAt(start);
  const int count = FrameAt(length + 0.3f);
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float env = std::min(1.0f, t / 0.01f) * std::exp(-t / (0.5f + length * 0.3f));
    const float s = (std::sin(2 * Pi * f * t) + 0.25f * std::sin(2 * Pi * 2 * f * t)) * env * gain;
    Add(first + i, s, s);
  }
}

float SoundMix::Noise() {
  // Unsigned overflow wraps by definition, which this generator relies on. Dropping 8 bits leaves
  // 24, which a float holds exactly, so the result runs from -1 to just under 1.
  noise_ = noise_ * 1664525u + 1013904223u;
  return static_cast<float>(noise_ >> 8) / static_cast<float>(1u << 23) - 1;
}

void SoundMix::Shaker(float start, float gain) {
  const int first = FrameAt(start);
  float previous = 0;
  for (int i = 0; i < kRate / 20; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float n = Noise();
    const float high = n - previous;  // a crude high-pass keeps it airy
    previous = n;
    const float s = high * std::exp(-t / 0.012f) * gain;
    Add(first + i, s * 0.8f, s * 1.2f);
  }
}

void SoundMix::Chime(float start, float note, float gain, float decay) {
  const float f = Midi(note);
  const int first = FrameAt(start);
  // Rings until the buffer ends instead of for a set length, so this tail never folds back, even
  // with wrap.
  for (int i = 0; first + i < frames_; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float env = std::min(1.0f, t / 0.002f) * std::exp(-t / decay);
    const float s = (std::sin(2 * Pi * f * t) +
                     0.3f * std::sin(2 * Pi * 2.76f * f * t) * std::exp(-t / 0.08f)) *
                    env * gain;
    Add(first + i, s, s);
  }
}

void SoundMix::Glide(float start, float fromHz, float toHz, float length, float gain) {
  const int first = FrameAt(start);
  float phase = 0;
  for (int i = 0; i < FrameAt(length); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // Phase is summed step by step because the pitch moves. Computing sin(2 * Pi * f(t) * t)
    // instead would overshoot: a glide from 200 to 400 Hz would end at 600.
    phase += 2 * Pi * (fromHz + (toHz - fromHz) * t / length) / kRate;
    const float s =
        std::sin(phase) * std::min(1.0f, t / 0.004f) * std::exp(-t / (length / 2)) * gain;
    Add(first + i, s, s);
  }
}

std::shared_ptr<AudioClip> SoundMix::Finish(const char* name, float peak, bool stereo) const {
  // The small floor keeps a silent mix from dividing by zero. The peak is taken before the mono
  // fold, so a sound on one side only comes out at half of `peak` in mono.
  float top = 1e-6f;
  for (int i = 0; i < frames_; ++i) top = std::max({top, std::abs(left_[i]), std::abs(right_[i])});
  const float k = peak / top;
  std::vector<float> samples;
  samples.reserve(static_cast<std::size_t>(frames_) * (stereo ? 2 : 1));
  for (int i = 0; i < frames_; ++i) {
    if (stereo) {
      samples.push_back(left_[i] * k);
      samples.push_back(right_[i] * k);
    } else {
      samples.push_back((left_[i] + right_[i]) * 0.5f * k);
    }
  }
  return std::make_shared<AudioClip>(name, kRate, stereo ? 2 : 1, std::move(samples));
}

}  // namespace zabo
