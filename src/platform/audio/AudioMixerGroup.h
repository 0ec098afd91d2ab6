#pragma once

#include <cmath>
#include <memory>
#include <string>

namespace zabo {

// A mixer output group: sources routed to it are scaled by its volume and by its parents'.
// Volumes are linear (0 silent, 1 as recorded); Decibels() speaks the mixer's usual unit.
class AudioMixerGroup {
 public:
  explicit AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent = nullptr)
      : name_(std::move(name)), parent_(std::move(parent)) {}

  const std::string& Name() const { return name_; }
  const std::shared_ptr<AudioMixerGroup>& Parent() const { return parent_; }
  float Volume() const { return volume_; }
  void Volume(float volume) { volume_ = volume < 0 ? 0 : volume; }
  float Decibels() const { return volume_ > 0 ? 20 * std::log10(volume_) : -80.0f; }
  void Decibels(float db) { volume_ = db <= -80 ? 0 : std::pow(10.0f, db / 20); }
  bool Muted() const { return muted_; }
  void Muted(bool muted) { muted_ = muted; }
  // This group's volume times its parents'.
  float EffectiveVolume() const {
    const float own = muted_ ? 0 : volume_;
    return parent_ ? own * parent_->EffectiveVolume() : own;
  }

 private:
  std::string name_;
  std::shared_ptr<AudioMixerGroup> parent_;
  float volume_ = 1;
  bool muted_ = false;
};

}  // namespace zabo
