#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_RWops;
struct _SDL_AudioStream;

namespace zabo {

// How many frames `frames` at `rate` make at the mixer's rate.
std::int64_t FramesAtMixRate(std::int64_t frames, int rate);

// SDL's converter keeps back about the last 512 frames it was given when it changes the rate, even
// when flushed; this much silence after the end pushes them out.
constexpr int kConverterTailFrames = 1024;

// A PCM WAV file read a block at a time and converted to the mixer's format (16-bit stereo at the
// mixer's rate), so that a long tune is never held whole. Reads 8-, 16- and 32-bit integer and
// 32-bit float samples, mono or stereo, at any rate.
class WavStream {
 public:
  // Null with `problem` saying why when the file cannot be opened or is not such a WAV.
  static std::unique_ptr<WavStream> Open(const std::string& path, std::string* problem);
  ~WavStream();
  WavStream(const WavStream&) = delete;
  WavStream& operator=(const WavStream&) = delete;

  // Fills `out` with up to `frames` stereo frames. At the end of the sound it goes on from the
  // start when `loop`, without a seam; otherwise it returns fewer frames, and 0 once all are out.
  int Read(std::int16_t* out, int frames, bool loop);

 private:
  WavStream() = default;
  // Puts the next block of the file into the converter; false when nothing more can come.
  bool Feed(bool loop);

  SDL_RWops* file_ = nullptr;
  _SDL_AudioStream* convert_ = nullptr;
  std::int64_t dataStart_ = 0;
  std::uint32_t dataBytes_ = 0;
  std::uint32_t readBytes_ = 0;
  int frameBytes_ = 0;
  std::uint8_t silence_ = 0;
  std::int64_t onceFrames_ = 0;  // the whole sound at the mixer's rate
  std::int64_t played_ = 0;
  bool flushed_ = false;
};

}  // namespace zabo
