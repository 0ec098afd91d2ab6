#include "platform/audio/AudioDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/MixerLibrary.h"

namespace zabo {
namespace {

constexpr int kChannels = 48;
constexpr int kRate = 44100;
// A sound this long with a file of its own (the title's tune) is streamed from that file as the
// mixer's music instead of being held whole: 16 s of stereo would take 2.8 MB.
constexpr float kStreamedFrom = 5;

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// A 16-bit PCM WAV image of the clip, which SDL_mixer loads and converts to the device format.
std::vector<std::uint8_t> ToWav(const AudioClip& clip) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(clip.Samples().size() * 2);
  std::vector<std::uint8_t> wav(44 + dataBytes);
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) wav[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  auto put16 = [&](std::size_t at, std::uint16_t v) {
    wav[at] = static_cast<std::uint8_t>(v);
    wav[at + 1] = static_cast<std::uint8_t>(v >> 8);
  };
  std::memcpy(wav.data(), "RIFF", 4);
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
  mixer_ = MixerLibrary::Get(&problem);
  if (!mixer_) {
    Log::Info("No sound library, playing silently: " + problem);
    waiting_.clear();
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      mixer_->OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Info(std::string("No sound device, playing silently: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    waiting_.clear();
    return;
  }
  mixer_->AllocateChannels(kChannels);
  channels_.assign(kChannels, 0);
  open_ = true;
  Log::Info(std::string("Sound on ") +
            (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?"));
  // The loops asked for before the device opened go on under the tickets already handed out.
  const std::vector<Waiting> waiting = std::move(waiting_);
  waiting_.clear();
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
  mixer_->HaltChannel(-1);
  mixer_->HaltMusic();
  musicTicket_ = 0;
  mixer_->CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
  channels_.clear();
}

void AudioDevice::Pause() {
  paused_ = true;
  if (!open_) return;
  mixer_->Pause(-1);
  mixer_->PauseMusic();
}

void AudioDevice::Resume() {
  paused_ = false;
  if (!open_) return;
  mixer_->Resume(-1);
  mixer_->ResumeMusic();
}

void* AudioDevice::ChunkFor(const AudioClip& clip) {
  if (!clip.native_) {
    Mix_Chunk* chunk = nullptr;
    if (!clip.File().empty()) {
      chunk = mixer_->LoadWAV_RW(SDL_RWFromFile(clip.File().c_str(), "rb"), 1);
      if (!chunk)
        Log::Warning("cannot load the sound file " + clip.File() + " (" + SDL_GetError() +
                     "); making the sound anew");
    }
    if (!chunk) {
      const std::vector<std::uint8_t> wav = ToWav(clip);
      chunk = mixer_->LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    }
    if (!chunk) {
      Log::Warning("cannot load the sound " + clip.Name() + ": " + SDL_GetError());
      return nullptr;
    }
    // The chunk may outlive the device; freeing it then is still safe in SDL_mixer.
    clip.native_ = std::shared_ptr<void>(
        chunk, [mixer = mixer_](void* c) { mixer->FreeChunk(static_cast<Mix_Chunk*>(c)); });
  }
  return clip.native_.get();
}

int AudioDevice::ChannelOf(std::uint64_t ticket) const {
  if (ticket == 0) return -1;
  auto it = std::find(channels_.begin(), channels_.end(), ticket);
  return it == channels_.end() ? -1 : static_cast<int>(it - channels_.begin());
}

std::uint64_t AudioDevice::Play(const AudioClip& clip, bool loop, float volume) {
  if (pending_) {
    waiting_.push_back({++lastTicket_, &clip, volume, loop});
    return lastTicket_;
  }
  return Start(clip, loop, volume, 0);
}

void* AudioDevice::MusicFor(const AudioClip& clip) {
  if (clip.File().empty() || clip.Length() < kStreamedFrom) return nullptr;
  if (!clip.music_) {
    Mix_Music* music = mixer_->LoadMUS(clip.File().c_str());
    if (!music) {
      Log::Warning("cannot stream the sound file " + clip.File() + " (" + SDL_GetError() +
                   "); loading it whole");
      return nullptr;
    }
    clip.music_ = std::shared_ptr<void>(
        music, [mixer = mixer_](void* m) { mixer->FreeMusic(static_cast<Mix_Music*>(m)); });
  }
  return clip.music_.get();
}

std::uint64_t AudioDevice::Start(const AudioClip& clip, bool loop, float volume,
                                 std::uint64_t ticket) {
  if (!open_) return 0;
  if (auto* music = static_cast<Mix_Music*>(MusicFor(clip))) {
    // One tune at a time: a new one takes over from the last.
    if (mixer_->PlayMusic(music, loop ? -1 : 1) != 0) return 0;
    mixer_->VolumeMusic(MixerVolume(volume));
    if (paused_) mixer_->PauseMusic();
    musicTicket_ = ticket ? ticket : ++lastTicket_;
    return musicTicket_;
  }
  auto* chunk = static_cast<Mix_Chunk*>(ChunkFor(clip));
  if (!chunk) return 0;
  const int channel = mixer_->PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) return 0;
  mixer_->Volume(channel, MixerVolume(volume));
  if (paused_) mixer_->Pause(channel);
  channels_[channel] = ticket ? ticket : ++lastTicket_;
  return channels_[channel];
}

void AudioDevice::Stop(std::uint64_t ticket) {
  std::erase_if(waiting_, [ticket](const Waiting& w) { return w.ticket == ticket; });
  if (ticket != 0 && ticket == musicTicket_) {
    mixer_->HaltMusic();
    musicTicket_ = 0;
    return;
  }
  const int channel = ChannelOf(ticket);
  if (channel < 0) return;
  mixer_->HaltChannel(channel);
  channels_[channel] = 0;
}

void AudioDevice::SetVolume(std::uint64_t ticket, float volume) {
  for (Waiting& w : waiting_)
    if (w.ticket == ticket) w.volume = volume;
  if (ticket != 0 && ticket == musicTicket_) mixer_->VolumeMusic(MixerVolume(volume));
  const int channel = ChannelOf(ticket);
  if (channel >= 0) mixer_->Volume(channel, MixerVolume(volume));
}

bool AudioDevice::IsPlaying(std::uint64_t ticket) const {
  if (std::any_of(waiting_.begin(), waiting_.end(),
                  [ticket](const Waiting& w) { return w.ticket == ticket; }))
    return true;
  if (ticket != 0 && ticket == musicTicket_) return mixer_->PlayingMusic() != 0;
  const int channel = ChannelOf(ticket);
  return channel >= 0 && mixer_->Playing(channel);
}

}  // namespace zabo
