/*
 * Stores a clip's sound, either handed over ready or made by a function the first time Samples is
 * called.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>

namespace zabo {

// The frame count is taken before the vector is moved away, with the clamped channel count: 10
// stereo samples give 5 frames.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(std::max(sampleRate, 1)),
      channels_(std::clamp(channels, 1, 2)),
      frames_(static_cast<int>(samples.size()) / channels_),
      samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, int frames,
                     std::function<std::vector<float>()> make)
    : name_(std::move(name)),
      sampleRate_(std::max(sampleRate, 1)),
      channels_(std::clamp(channels, 1, 2)),
      frames_(std::max(frames, 0)),
      make_(std::move(make)) {}

const std::vector<float>& AudioClip::Samples() const {
  std::call_once(made_, [this] {
    if (!make_) return;
    samples_ = make_();
    make_ = nullptr;
  });
  return samples_;
}

}  // namespace zabo
