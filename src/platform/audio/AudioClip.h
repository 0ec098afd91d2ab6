#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zabo {

struct PcmSound;

// A sound in memory: floating-point samples from -1 to 1, interleaved when stereo. The name is
// what sound managers index clips by. The sound device makes its own copy on first play.
// A clip may also be made lazily: its length is known at once and its samples are made the first
// time someone asks for them, so a silent run never synthesises what it never plays.
class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);
  // `make` must give exactly frames x channels samples; it runs once, on any thread.
  AudioClip(std::string name, int sampleRate, int channels, int frames,
            std::function<std::vector<float>()> make);

  const std::string& Name() const { return name_; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  const std::vector<float>& Samples() const;
  bool Made() const { return !make_; }
  // A WAV file holding the same sound, which the device loads itself instead of asking for the
  // samples (set once, right after creation). When it cannot, it falls back to the samples.
  void SetFile(std::string path) { file_ = std::move(path); }
  const std::string& File() const { return file_; }
  // The file when it passes WavCheck, else empty: the first call checks it and logs why it is
  // not used, and the sound is made from the samples instead.
  const std::string& UsableFile() const;
  int Frames() const { return frames_; }
  // Length in seconds.
  float Length() const { return sampleRate_ > 0 ? static_cast<float>(Frames()) / sampleRate_ : 0; }

 private:
  friend class AudioDevice;
  std::string name_;
  int sampleRate_;
  int channels_;
  int frames_;
  mutable std::vector<float> samples_;
  mutable std::function<std::vector<float>()> make_;
  mutable std::once_flag made_;
  std::string file_;
  mutable std::once_flag fileChecked_;
  mutable bool fileUsable_ = false;
  mutable std::shared_ptr<const PcmSound> native_;  // the device's copy, made on first play
  mutable bool unstreamable_ = false;               // a long sound whose file did not stream
};

}  // namespace zabo
