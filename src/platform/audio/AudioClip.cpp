#include "platform/audio/AudioClip.h"

#include <algorithm>

namespace zabo {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(std::max(sampleRate, 1)),
      channels_(std::clamp(channels, 1, 2)),
      samples_(std::move(samples)) {}

}  // namespace zabo
