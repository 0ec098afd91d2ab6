#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_RWops;

namespace zabo {

class WavStream;

// A sound held whole in the mixer's format: interleaved 16-bit stereo frames at its rate.
struct PcmSound {
  std::vector<std::int16_t> samples;
  std::size_t Frames() const { return samples.size() / 2; }
};

// The game's own mixing of its sounds on SDL's audio device: short sounds held whole, each on
// one of a fixed number of channels, and one tune streamed from its file. The device thread calls
// Mix; everything else is called from the game's thread and takes the device's lock.
class SoundMixer {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kStereo = 2;
  static constexpr int kChannels = 48;

  SoundMixer();
  ~SoundMixer();
  SoundMixer(const SoundMixer&) = delete;
  SoundMixer& operator=(const SoundMixer&) = delete;

  // Opens the default device of SDL's audio subsystem (already started); false with `problem`.
  // The device starts paused when `paused`.
  bool Open(bool paused, std::string* problem);
  void Close();
  bool IsOpen() const { return device_ != 0; }
  void Pause(bool paused);

  // Starts `sound` on a free channel at `volume` (0 to 1); -1 when every channel is busy.
  int Play(std::shared_ptr<const PcmSound> sound, bool loop, float volume);
  void Halt(int channel);
  void SetVolume(int channel, float volume);
  bool Playing(int channel) const;

  // The tune: a new one takes over from the last.
  void PlayStream(std::unique_ptr<WavStream> stream, bool loop, float volume);
  void HaltStream();
  void SetStreamVolume(float volume);
  bool StreamPlaying() const;

  // Adds up `frames` stereo frames of everything playing into `out`, clipped to 16 bits.
  void Mix(std::int16_t* out, int frames);

  // A WAV image (any format SDL reads) converted to the mixer's format; null with `problem`.
  static std::shared_ptr<const PcmSound> Load(SDL_RWops* wav, std::string* problem);

 private:
  struct Channel {
    std::shared_ptr<const PcmSound> sound;
    std::size_t at = 0;  // next frame
    int gain = 0;        // of 256
    bool loop = false;
    bool playing = false;
  };
  class Lock;

  std::uint32_t device_ = 0;  // SDL_AudioDeviceID
  std::array<Channel, kChannels> channels_;
  std::unique_ptr<WavStream> stream_;
  int streamGain_ = 0;
  bool streamLoop_ = false;
  bool streamPlaying_ = false;
};

}  // namespace zabo
