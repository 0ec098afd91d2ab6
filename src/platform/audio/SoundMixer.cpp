#include "platform/audio/SoundMixer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/audio/WavStream.h"

namespace zabo {
namespace {

constexpr int kGainOne = 256;
// Frames mixed at once; the device asks for several blocks at a time.
constexpr int kBlock = 512;
#ifdef __EMSCRIPTEN__
// The page mixes on its main thread, between frames: a buffer of 93 ms rides out a stall of a
// few frames (a picture made, a save copied) that 23 ms would cut into.
constexpr int kDeviceFrames = 4096;
#else
constexpr int kDeviceFrames = 1024;
#endif

// Volumes above 1 are held at full, so a source cannot be made louder than its recording.
int GainOf(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * kGainOne));
}

void MixCallback(void* mixer, Uint8* out, int bytes) {
  // SDL counts in bytes; at two bytes a sample and two samples a frame, 4096 bytes are 1024
  // frames.
  static_cast<SoundMixer*>(mixer)->Mix(reinterpret_cast<std::int16_t*>(out),
                                       bytes / static_cast<int>(SoundMixer::kStereo * 2));
}

}  // namespace

// Holds off the device thread while the game changes what plays; nothing to hold when closed.
class SoundMixer::Lock {
 public:
  explicit Lock(std::uint32_t device) : device_(device) {
    if (device_) SDL_LockAudioDevice(device_);
  }
  ~Lock() {
    if (device_) SDL_UnlockAudioDevice(device_);
  }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

 private:
  std::uint32_t device_;
};

SoundMixer::SoundMixer() = default;

SoundMixer::~SoundMixer() {
  Close();
}

bool SoundMixer::Open(bool paused, std::string* problem) {
  if (device_) return true;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = kStereo;
  want.samples = kDeviceFrames;
  want.callback = MixCallback;
  want.userdata = this;
  // No changes allowed: SDL converts to whatever the hardware takes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) {
    if (problem) *problem = SDL_GetError();
    return false;
  }
  SDL_PauseAudioDevice(device_, paused ? 1 : 0);
  return true;
}

void SoundMixer::Close() {
  // Closing comes first: after it the callback no longer runs, so the channels and the stream can
  // be cleared without a lock.
  if (device_) SDL_CloseAudioDevice(device_);
  device_ = 0;
  for (Channel& c : channels_) c = Channel{};
  stream_.reset();
  streamPlaying_ = false;
}

void SoundMixer::Pause(bool paused) {
  if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

// Returns the channel taken, or -1 when all are busy or the sound is empty. Mix reads a frame
// before it checks for the end, so an empty sound must never get a channel.
int SoundMixer::Play(std::shared_ptr<const PcmSound> sound, bool loop, float volume) {
  if (!sound || sound->Frames() == 0) return -1;
  const Lock lock(device_);
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    Channel& c = channels_[i];
    if (c.playing) continue;
    // The sound this channel held last goes once the lock is let go, not on the device thread.
    std::swap(c.sound, sound);
    c.at = 0;
    c.gain = GainOf(volume);
    c.loop = loop;
    c.playing = true;
    return static_cast<int>(i);
  }
  return -1;
}

void SoundMixer::Halt(int channel) {
  if (channel < 0 || channel >= kChannels) return;
  const Lock lock(device_);
  // The sound stays held until the channel is used again or the mixer closes.
  channels_[channel].playing = false;
}

void SoundMixer::SetVolume(int channel, float volume) {
  if (channel < 0 || channel >= kChannels) return;
  const Lock lock(device_);
  channels_[channel].gain = GainOf(volume);
}

bool SoundMixer::Playing(int channel) const {
  if (channel < 0 || channel >= kChannels) return false;
  const Lock lock(device_);
  return channels_[channel].playing;
}

void SoundMixer::PlayStream(std::unique_ptr<WavStream> stream, bool loop, float volume) {
  {
    const Lock lock(device_);
    std::swap(stream_, stream);
    streamGain_ = GainOf(volume);
    streamLoop_ = loop;
    streamPlaying_ = stream_ != nullptr;
  }
  // The last tune's file closes here, off the device thread.
}

void SoundMixer::HaltStream() {
  // Declared before the lock so that it is destroyed after it: the file closes once the device
  // thread may run again.
  std::unique_ptr<WavStream> last;
  const Lock lock(device_);
  std::swap(last, stream_);
  streamPlaying_ = false;
}

void SoundMixer::SetStreamVolume(float volume) {
  const Lock lock(device_);
  streamGain_ = GainOf(volume);
}

bool SoundMixer::StreamPlaying() const {
  const Lock lock(device_);
  return streamPlaying_;
}

void SoundMixer::Mix(std::int16_t* out, int frames) {
  // Sums need 32 bits: two samples of 30000 make 60000, which is clipped to 32767 only after
  // everything is added.
  std::int32_t sum[kBlock * kStereo];
  std::int16_t tune[kBlock * kStereo];
  while (frames > 0) {
    const int n = std::min(frames, kBlock);
    std::fill(sum, sum + n * kStereo, 0);
    for (Channel& c : channels_) {
      if (!c.playing) continue;
      const std::int16_t* from = c.sound->samples.data();
      const std::size_t length = c.sound->Frames();
      for (int f = 0; f < n && c.playing; ++f) {
        sum[2 * f] += from[2 * c.at] * c.gain / kGainOne;
        sum[2 * f + 1] += from[2 * c.at + 1] * c.gain / kGainOne;
        // At the end a loop goes on from frame 0 within the same block, without a gap, while a
        // one-off clears playing and so leaves the loop.
        if (++c.at == length) {
          c.at = 0;
          c.playing = c.loop;
        }
      }
    }
    if (streamPlaying_) {
      const int got = stream_->Read(tune, n, streamLoop_);
      for (int i = 0; i < got * kStereo; ++i) sum[i] += tune[i] * streamGain_ / kGainOne;
      // Fewer frames than asked for mean the tune is over; the rest of the block keeps just the
      // channels' sound.
      if (got < n) streamPlaying_ = false;
    }
    for (int i = 0; i < n * kStereo; ++i)
      out[i] = static_cast<std::int16_t>(std::clamp(sum[i], -32768, 32767));
    out += n * kStereo;
    frames -= n;
  }
}

std::shared_ptr<const PcmSound> SoundMixer::Load(SDL_RWops* wav, std::string* problem) {
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  // The 1 hands the source over to SDL, which closes it even on failure, so the caller must not
  // use it again.
  if (!SDL_LoadWAV_RW(wav, 1, &spec, &data, &bytes)) {
    if (problem) *problem = SDL_GetError();
    return nullptr;
  }
  SDL_AudioStream* convert =
      SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_S16SYS, kStereo, kRate);
  auto sound = std::make_shared<PcmSound>();
  const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels);
  // Division drops an incomplete last frame: with 4-byte frames, 4002 bytes count as 1000.
  const int frames = frameBytes > 0 ? static_cast<int>(bytes) / frameBytes : 0;
  // Silence after the end pushes out what the converter keeps back; the sound is then cut to its
  // own length.
  const std::vector<Uint8> tail(static_cast<std::size_t>(kConverterTailFrames * frameBytes),
                                spec.format == AUDIO_U8 ? 0x80 : 0);
  if (convert && SDL_AudioStreamPut(convert, data, frames * frameBytes) == 0 &&
      SDL_AudioStreamPut(convert, tail.data(), static_cast<int>(tail.size())) == 0 &&
      SDL_AudioStreamFlush(convert) == 0) {
    const auto length = static_cast<std::size_t>(FramesAtMixRate(frames, spec.freq));
    sound->samples.resize(length * kStereo);
    const int got = SDL_AudioStreamGet(convert, sound->samples.data(),
                                       static_cast<int>(sound->samples.size() * 2));
    // The converter answers in bytes, or -1 on an error, which leaves the sound empty and makes
    // the load fail below.
    sound->samples.resize(got > 0 ? static_cast<std::size_t>(got) / 2 : 0);
  }
  if (!convert || sound->samples.empty()) {
    if (problem) *problem = convert ? "no sound in it" : SDL_GetError();
    sound = nullptr;
  }
  if (convert) SDL_FreeAudioStream(convert);
  SDL_FreeWAV(data);
  return sound;
}

}  // namespace zabo
