/*
 * Plays clips through one mixer and hands out tickets, numbers by which a caller later stops a
 * sound, sets its volume or asks whether it plays. Play queues the request while the device's
 * opening is put off, and otherwise passes it to Start, which streams a long clip from its file or
 * gives a loaded one a mixer channel. A ticket is looked for in the waiting list, as the stream's
 * ticket and in the channel table; 0 stands for no sound.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundMixer.h"
#include "platform/audio/WavStream.h"

namespace zabo {
namespace {

// A sound this long with a file of its own (the title's tune) is streamed from that file instead
// of being held whole: 16 s of stereo would take 2.8 MB.
constexpr float kStreamedFrom = 5;

// A 16-bit PCM WAV image of the clip, which the mixer loads and converts to its format.
std::vector<std::uint8_t> ToWav(const AudioClip& clip) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(clip.Samples().size() * 2);
  // 44 bytes of header, then two for each sample: 100 stereo frames are 200 samples, so 400 bytes
  // of data and 444 in all.
  std::vector<std::uint8_t> wav(44 + dataBytes);
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) wav[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  auto put16 = [&](std::size_t at, std::uint16_t v) {
    wav[at] = static_cast<std::uint8_t>(v);
    wav[at + 1] = static_cast<std::uint8_t>(v >> 8);
  };
  std::memcpy(wav.data(), "RIFF", 4);
  // The size written here leaves out the first 8 bytes, up to and including itself: 44 - 8 = 36.
  put32(4, 36 + dataBytes);
  std::memcpy(wav.data() + 8, "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);
  put16(22, static_cast<std::uint16_t>(clip.Channels()));
  put32(24, static_cast<std::uint32_t>(clip.SampleRate()));
  put32(28, static_cast<std::uint32_t>(clip.SampleRate() * clip.Channels() * 2));
  put16(32, static_cast<std::uint16_t>(clip.Channels() * 2));
  put16(34, 16);
  std::memcpy(wav.data() + 36, "data", 4);
  put32(40, dataBytes);
  std::size_t at = 44;
  for (float s : clip.Samples()) {
    // Clamped first, because a sample well beyond 1 would not fit 16 bits and would wrap to the
    // other sign; 0.5 becomes 16384 and -1 becomes -32767.
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
    put16(at, static_cast<std::uint16_t>(v));
    at += 2;
  }
  return wav;
}

}  // namespace

AudioDevice& AudioDevice::Instance() {
  static AudioDevice device;
  return device;
}

AudioDevice::AudioDevice() : mixer_(std::make_unique<SoundMixer>()) {}

AudioDevice::~AudioDevice() {
  Close();
}

void AudioDevice::Open(bool silent) {
  if (open_) return;
  pending_ = false;
  if (silent) {
    if (!tried_) Log::Info("Sound is off for this run (silent audio)");
    tried_ = true;
    waiting_.clear();
    return;
  }
  tried_ = true;
  std::string problem;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    problem = SDL_GetError();
  } else if (!mixer_->Open(paused_, &problem)) {
    // Gives back the subsystem taken just above, since Close returns before its own quit while
    // `open_` is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (!mixer_->IsOpen()) {
    Log::Info("No sound device, playing silently: " + problem);
    waiting_.clear();
    return;
  }
  channels_.assign(SoundMixer::kChannels, 0);
  open_ = true;
  Log::Info(std::string("Sound on ") +
            (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?"));
  // The loops asked for before the device opened go on under the tickets already handed out.
  const std::vector<Waiting> waiting = std::move(waiting_);
  waiting_.clear();
  // A waiting sound that does not loop is dropped here; the loops start with the last volume
  // SetVolume gave them.
  for (const Waiting& w : waiting)
    if (w.loop) Start(*w.clip, true, w.volume, w.ticket);
}

void AudioDevice::OpenLater() {
  if (open_) return;
  pending_ = true;
}

void AudioDevice::OpenPending() {
  if (pending_) Open(false);
}

void AudioDevice::Close() {
  pending_ = false;
  waiting_.clear();
  if (!open_) return;
  mixer_->Close();
  streamTicket_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
  channels_.clear();
}

void AudioDevice::Pause() {
  // Kept as well as passed on, because Open hands it to the mixer when the device opens later.
  paused_ = true;
  mixer_->Pause(true);
}

void AudioDevice::Resume() {
  paused_ = false;
  mixer_->Pause(false);
}

std::shared_ptr<const PcmSound> AudioDevice::SoundFor(const AudioClip& clip) {
  // Loaded once and kept in the clip; a failed load leaves it null, so the next call tries again.
  if (!clip.native_) {
    std::string problem;
    if (!clip.UsableFile().empty()) {
      clip.native_ = SoundMixer::Load(SDL_RWFromFile(clip.File().c_str(), "rb"), &problem);
      if (!clip.native_)
        Log::Warning("cannot load the sound file " + clip.File() + " (" + problem +
                     "); making the sound anew");
    }
    if (!clip.native_) {
      // `wav` has to outlive the load, because SDL_RWFromConstMem reads from this memory without
      // copying it.
      const std::vector<std::uint8_t> wav = ToWav(clip);
      clip.native_ =
          SoundMixer::Load(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), &problem);
    }
    if (!clip.native_) Log::Warning("cannot load the sound " + clip.Name() + ": " + problem);
  }
  return clip.native_;
}

void AudioDevice::Prepare(const AudioClip& clip) {
  // A long clip with a usable file is left alone, since Start tries to stream it before loading it
  // whole.
  if (!open_ || (clip.Length() >= kStreamedFrom && !clip.UsableFile().empty())) return;
  SoundFor(clip);
}

int AudioDevice::ChannelOf(std::uint64_t ticket) const {
  // Free channels hold 0, so looking for ticket 0 would find one of them.
  if (ticket == 0) return -1;
  auto it = std::find(channels_.begin(), channels_.end(), ticket);
  return it == channels_.end() ? -1 : static_cast<int>(it - channels_.begin());
}

std::uint64_t AudioDevice::Play(const AudioClip& clip, bool loop, float volume) {
  if (pending_) {
    // The queue holds only a pointer, so the clip must stay alive until the device opens or the
    // ticket is stopped.
    waiting_.push_back({++lastTicket_, &clip, volume, loop});
    return lastTicket_;
  }
  return Start(clip, loop, volume, 0);
}

std::unique_ptr<WavStream> AudioDevice::StreamFor(const AudioClip& clip) {
  if (clip.Length() < kStreamedFrom || clip.unstreamable_ || clip.UsableFile().empty())
    return nullptr;
  std::string problem;
  std::unique_ptr<WavStream> stream = WavStream::Open(clip.File(), &problem);
  if (!stream) {
    Log::Warning("cannot stream the sound file " + clip.File() + " (" + problem +
                 "); loading it whole");
    // Remembered so that later plays go straight to SoundFor instead of failing and warning again.
    clip.unstreamable_ = true;
  }
  return stream;
}

std::uint64_t AudioDevice::Start(const AudioClip& clip, bool loop, float volume,
                                 std::uint64_t ticket) {
  if (!open_) return 0;
  if (std::unique_ptr<WavStream> stream = StreamFor(clip)) {
    // One tune at a time: a new one takes over from the last.
    mixer_->PlayStream(std::move(stream), loop, volume);
    // The last tune's ticket is overwritten, so stopping it later does not touch the new tune; a
    // ticket from the queue is kept.
    streamTicket_ = ticket ? ticket : ++lastTicket_;
    return streamTicket_;
  }
  const int channel = mixer_->Play(SoundFor(clip), loop, volume);
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) return 0;
  channels_[channel] = ticket ? ticket : ++lastTicket_;
  return channels_[channel];
}

void AudioDevice::Stop(std::uint64_t ticket) {
  // Taking a waiting loop off the queue is enough to keep Open from starting it.
  std::erase_if(waiting_, [ticket](const Waiting& w) { return w.ticket == ticket; });
  if (ticket != 0 && ticket == streamTicket_) {
    mixer_->HaltStream();
    streamTicket_ = 0;
    return;
  }
  const int channel = ChannelOf(ticket);
  if (channel < 0) return;
  mixer_->Halt(channel);
  channels_[channel] = 0;
}

void AudioDevice::SetVolume(std::uint64_t ticket, float volume) {
  for (Waiting& w : waiting_)
    if (w.ticket == ticket) w.volume = volume;
  if (ticket != 0 && ticket == streamTicket_) mixer_->SetStreamVolume(volume);
  const int channel = ChannelOf(ticket);
  if (channel >= 0) mixer_->SetVolume(channel, volume);
}

bool AudioDevice::IsPlaying(std::uint64_t ticket) const {
  if (std::any_of(waiting_.begin(), waiting_.end(),
                  [ticket](const Waiting& w) { return w.ticket == ticket; }))
    return true;
  if (ticket != 0 && ticket == streamTicket_) return mixer_->StreamPlaying();
  const int channel = ChannelOf(ticket);
  // A sound that ended by itself leaves its ticket in the table until the channel is used again,
  // so the mixer has the last word.
  return channel >= 0 && mixer_->Playing(channel);
}

}  // namespace zabo
