#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zabo {

// A sound in memory: floating-point samples from -1 to 1, interleaved when stereo. The name is
// what sound managers index clips by. The sound device makes its own copy on first play.
class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

  const std::string& Name() const { return name_; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  const std::vector<float>& Samples() const { return samples_; }
  int Frames() const { return channels_ > 0 ? static_cast<int>(samples_.size()) / channels_ : 0; }
  // Length in seconds.
  float Length() const { return sampleRate_ > 0 ? static_cast<float>(Frames()) / sampleRate_ : 0; }

 private:
  friend class AudioDevice;
  std::string name_;
  int sampleRate_;
  int channels_;
  std::vector<float> samples_;
  mutable std::shared_ptr<void> native_;  // the device's copy, made on first play
};

}  // namespace zabo
