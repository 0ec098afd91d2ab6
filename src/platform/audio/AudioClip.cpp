/*
 * Holds a sound's samples, given at once or made on first request, and checks an optional WAV file
 * of the same sound. Samples and UsableFile are const but fill mutable members, each behind its
 * own once flag, so several threads may ask together. The verdict on the file is kept: a path set
 * after the check is not checked again.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/audio/WavCheck.h"

namespace zabo {

// `frames_` is declared before `samples_`, so the samples are counted before they are moved away;
// 7 stereo samples make 3 frames.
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
    // Frees what the maker captured and turns Made() true. If the maker throws, the next call
    // tries again.
    make_ = nullptr;
  });
  return samples_;
}

const std::string& AudioClip::UsableFile() const {
  static const std::string kNone;
  if (file_.empty()) return kNone;
  std::call_once(fileChecked_, [this] {
    const std::string problem = WavCheck::Problem(file_);
    fileUsable_ = problem.empty();
    if (!fileUsable_)
      Log::Warning("The sound file is not used: " + problem + "; making " + name_ + " anew");
  });
  return fileUsable_ ? file_ : kNone;
}

}  // namespace zabo
