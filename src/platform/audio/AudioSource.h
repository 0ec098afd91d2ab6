#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"

namespace zabo {

class AudioClip;
class AudioMixerGroup;

// Plays a clip: once or looped, at a volume, through a mixer group. Its loudness is its volume
// times its group's (and the group's parents') times the listener's master volume; changes
// apply within the frame. IsPlaying() follows the engine's real-time clock (so it is exact with
// a fixed frame time and the same with or without a sound device): a one-off play lasts the
// clip's length, a looped one until stopped. Disabling or destroying the source stops it.
class AudioSource : public Component {
  ZABO_COMPONENT(AudioSource)
 public:
  AudioSource() = default;
  explicit AudioSource(std::shared_ptr<AudioClip> clip, float volume = 1, bool loop = false)
      : clip_(std::move(clip)), volume_(volume), loop_(loop) {}
  AudioSource(const AudioSource& other);  // copies the settings, not the playing state

  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  // Setting another clip stops the one playing.
  void Clip(std::shared_ptr<AudioClip> clip);
  float Volume() const { return volume_; }
  void Volume(float volume);
  bool Loop() const { return loop_; }
  void Loop(bool loop);
  bool Mute() const { return mute_; }
  void Mute(bool mute) { mute_ = mute; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void PlayOnAwake(bool play) { playOnAwake_ = play; }
  const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return group_; }
  void OutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { group_ = std::move(group); }

  // Plays the clip from the start (restarting it if it plays).
  void Play();
  void Stop();
  bool IsPlaying() const;
  // Seconds into the clip (modulo its length when looped).
  float Time() const;
  // Plays another clip over whatever plays, once; it does not count for IsPlaying().
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

  // What the device is asked for now: volume, mute, group and listener together.
  float EffectiveVolume() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  double Now() const;
  void StartOnDevice();

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;
  bool awoken_ = false;
  std::shared_ptr<AudioMixerGroup> group_;

  bool playing_ = false;
  double startedAt_ = 0;
  std::uint64_t ticket_ = 0;
  bool ticketLoops_ = false;
  float appliedVolume_ = -1;
  std::vector<std::pair<std::uint64_t, std::shared_ptr<AudioClip>>> oneShots_;
};

}  // namespace zabo
