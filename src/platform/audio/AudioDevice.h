#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace zabo {

class AudioClip;
class SoundMixer;
class WavStream;
struct PcmSound;

// The sound output, one for the process, mixed by the game itself on SDL's audio device. Without a
// sound device (or when asked for silence, as headless runs do) it runs silent: every play still
// "happens" for the audio sources' bookkeeping, only nothing is heard. Opening never fails; one
// information line in the log says which it is.
class AudioDevice {
 public:
  static AudioDevice& Instance();
  ~AudioDevice();

  // Opens the device; with `silent` (or when no device opens) stays silent.
  void Open(bool silent = false);
  // Opens the device at OpenPending(), so that the first frame never waits for the sound system.
  // Loops played meanwhile start then; sounds played once meanwhile are not heard (they count as
  // playing until then, so a play that becomes a loop right after its start is not lost).
  void OpenLater();
  void OpenPending();
  bool Pending() const { return pending_; }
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
  // Makes now what the first play of `clip` would make (its samples where no file holds them,
  // the mixer's copy), so that the frame of that play (a merge into a new kind) does not wait for
  // it; nothing when silent, for a streamed tune, or when made already.
  void Prepare(const AudioClip& clip);
  void Stop(std::uint64_t ticket);
  void SetVolume(std::uint64_t ticket, float volume);
  bool IsPlaying(std::uint64_t ticket) const;

 private:
  struct Waiting {
    std::uint64_t ticket;
    const AudioClip* clip;  // its audio source stops the ticket before letting the clip go
    float volume;
    bool loop;
  };

  AudioDevice();
  int ChannelOf(std::uint64_t ticket) const;
  std::shared_ptr<const PcmSound> SoundFor(const AudioClip& clip);
  std::unique_ptr<WavStream> StreamFor(const AudioClip& clip);  // null: the clip is held whole
  // Starts the clip on a free channel under `ticket`, or a new ticket when it is 0.
  std::uint64_t Start(const AudioClip& clip, bool loop, float volume, std::uint64_t ticket);

  std::unique_ptr<SoundMixer> mixer_;
  bool open_ = false;
  bool pending_ = false;
  bool paused_ = false;
  bool tried_ = false;
  std::vector<Waiting> waiting_;         // what was played before the device opened
  std::vector<std::uint64_t> channels_;  // the ticket playing on each mixer channel
  std::uint64_t lastTicket_ = 0;
  std::uint64_t streamTicket_ = 0;  // the streamed tune's, while it plays
};

}  // namespace zabo
