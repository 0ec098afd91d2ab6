#pragma once

#include <cstdint>
#include <vector>

namespace zabo {

class AudioClip;

// The sound output on SDL2_mixer, one for the process. Without a sound device (or when asked
// for silence, as headless runs do) it runs silent: every play still "happens" for the audio
// sources' bookkeeping, only nothing is heard. Opening never fails; one information line in the
// log says which it is.
class AudioDevice {
 public:
  static AudioDevice& Instance();
  ~AudioDevice();

  // Opens the device; with `silent` (or when no device opens) stays silent.
  void Open(bool silent = false);
  void Close();
  bool IsOpen() const { return open_; }
  bool IsSilent() const { return !open_; }

  // The app went to the background and back: every channel stops where it is and goes on.
  void Pause();
  void Resume();
  bool Paused() const { return paused_; }

  // For audio sources: starts `clip` on a free channel and returns a ticket for it (0 when
  // silent or no channel is free).
  std::uint64_t Play(const AudioClip& clip, bool loop, float volume);
  void Stop(std::uint64_t ticket);
  void SetVolume(std::uint64_t ticket, float volume);
  bool IsPlaying(std::uint64_t ticket) const;

 private:
  AudioDevice() = default;
  int ChannelOf(std::uint64_t ticket) const;
  void* ChunkFor(const AudioClip& clip);

  bool open_ = false;
  bool paused_ = false;
  bool tried_ = false;
  std::vector<std::uint64_t> channels_;  // the ticket playing on each mixer channel
  std::uint64_t lastTicket_ = 0;
};

}  // namespace zabo
