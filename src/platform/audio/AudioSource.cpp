/*
 * Keeps a sound's play state on the engine's clock and mirrors it onto the AudioDevice through
 * tickets. Play records the start time and asks the device for a ticket; a ticket of 0 means
 * nothing is heard, yet the source still counts as playing. OnUpdate compares the two each frame:
 * it ends plays whose time is up, passes on changed loudness and lets go of finished one-shots.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/engine/Engine.h"

namespace zabo {

// awoken_ stays false in the copy, so a copy with playOnAwake_ set plays at its own first enable,
// even if the original has already done so.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      volume_(other.volume_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_),
      group_(other.group_) {}

double AudioSource::Now() const {
  return Engine::HasCurrent() ? Engine::Current().GetTime().unscaledTime : 0;
}

float AudioSource::EffectiveVolume() const {
  if (mute_) return 0;
  const float group = group_ ? group_->EffectiveVolume() : 1;
  return std::max(0.0f, volume_) * group * AudioListener::Volume();
}

void AudioSource::Clip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  // Stopped before the clip is replaced, since a device still waiting to open holds a bare pointer
  // to it.
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::Volume(float volume) {
  volume_ = volume;
  if (ticket_) AudioDevice::Instance().SetVolume(ticket_, appliedVolume_ = EffectiveVolume());
}

void AudioSource::Loop(bool loop) {
  loop_ = loop;
  // A mixer channel cannot start looping midway; right after the start (as when the loop flag
  // is set just after Play) restarting it costs nothing audible.
  if (playing_ && loop && ticket_ && !ticketLoops_ && Now() - startedAt_ < 0.1) StartOnDevice();
}

void AudioSource::StartOnDevice() {
  AudioDevice& device = AudioDevice::Instance();
  if (ticket_) device.Stop(ticket_);
  appliedVolume_ = EffectiveVolume();
  // startedAt_ is left alone here, so a restart made only to turn looping on does not set Time()
  // back.
  ticket_ = device.Play(*clip_, loop_, appliedVolume_);
  ticketLoops_ = loop_;
}

void AudioSource::Play() {
  if (!clip_) return;
  playing_ = true;
  startedAt_ = Now();
  StartOnDevice();
}

void AudioSource::Stop() {
  playing_ = false;
  if (ticket_) AudioDevice::Instance().Stop(ticket_);
  ticket_ = 0;
}

bool AudioSource::IsPlaying() const {
  if (!playing_ || !clip_) return false;
  // A 2-second clip started at 10 plays until the clock reads 12, whatever the device reports.
  return loop_ || Now() - startedAt_ < clip_->Length();
}

float AudioSource::Time() const {
  if (!playing_ || !clip_ || clip_->Length() <= 0) return 0;
  const double t = Now() - startedAt_;
  // For a 2-second clip started at 10, a clock of 15 gives 1 when looped and 2 when not.
  return static_cast<float>(loop_ ? std::fmod(t, clip_->Length())
                                  : std::min<double>(t, clip_->Length()));
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) return;
  const std::uint64_t ticket =
      AudioDevice::Instance().Play(*clip, false, EffectiveVolume() * volumeScale);
  // The clip is kept beside its ticket so that it outlives the play. Its loudness is fixed at the
  // start: later volume or mute changes do not reach it.
  if (ticket) oneShots_.emplace_back(ticket, std::move(clip));
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && !awoken_) Play();
  awoken_ = true;
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  Stop();
  // One-shots play on through a disable, but end with the source.
  for (auto& [ticket, clip] : oneShots_) AudioDevice::Instance().Stop(ticket);
  oneShots_.clear();
}

void AudioSource::OnUpdate() {
  AudioDevice& device = AudioDevice::Instance();
  if (playing_ && !IsPlaying()) Stop();
  // Looping turned on too late to restart cleanly: chain a looped play when the one-off ends.
  if (playing_ && loop_ && ticket_ && !ticketLoops_ && !device.IsPlaying(ticket_)) StartOnDevice();
  const float volume = EffectiveVolume();
  if (ticket_ && volume != appliedVolume_) device.SetVolume(ticket_, appliedVolume_ = volume);
  std::erase_if(oneShots_, [&](const auto& shot) { return !device.IsPlaying(shot.first); });
}

}  // namespace zabo
