/*
 * Streams a WAV file in small blocks through an SDL converter that turns it into the mixer's
 * format. Open finds the format and the extent of the samples and leaves the file at the first
 * one. From then on Read drains the converter and calls Feed whenever it runs short, so the file
 * is read at the pace of playing. SoundMixer::Mix calls Read on the device thread, so time spent
 * here delays the sound.
 */
#include "platform/audio/WavStream.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/audio/SoundMixer.h"
#include "platform/audio/WavCheck.h"

namespace zabo {
namespace {

// The SDL sample format of a WAV "fmt " chunk, or 0 when the stream does not read it.
SDL_AudioFormat FormatOf(std::uint16_t tag, std::uint16_t bits) {
  // The little-endian formats are named outright because WAV stores samples that way on every
  // platform. Other sizes, such as 24-bit, give 0.
  constexpr std::uint16_t kPcm = 1, kFloat = 3;
  if (tag == kPcm && bits == 8) return AUDIO_U8;
  if (tag == kPcm && bits == 16) return AUDIO_S16LSB;
  if (tag == kPcm && bits == 32) return AUDIO_S32LSB;
  if (tag == kFloat && bits == 32) return AUDIO_F32LSB;
  return 0;
}

}  // namespace

std::int64_t FramesAtMixRate(std::int64_t frames, int rate) {
  // Rounds to the nearest frame: 1000 frames at 48000 make 918.75, so 919.
  return rate > 0 ? (frames * SoundMixer::kRate + rate / 2) / rate : 0;
}

std::unique_ptr<WavStream> WavStream::Open(const std::string& path, std::string* problem) {
  auto fail = [problem](std::string why) {
    if (problem) *problem = std::move(why);
    return nullptr;
  };
  // Owned from the start, so each failure below also closes the file through the destructor.
  std::unique_ptr<WavStream> stream(new WavStream);
  stream->file_ = SDL_RWFromFile(path.c_str(), "rb");
  if (!stream->file_) return fail(SDL_GetError());
  SDL_RWops* file = stream->file_;
  std::array<std::uint8_t, 40> head{};
  if (SDL_RWread(file, head.data(), 1, 12) != 12 || SDL_memcmp(head.data(), "RIFF", 4) != 0 ||
      SDL_memcmp(head.data() + 8, "WAVE", 4) != 0)
    return fail("not a WAV file");
  SDL_AudioFormat format = 0;
  int channels = 0, rate = 0;
  // Chunks up to the sound itself; "fmt " has to come before it.
  for (;;) {
    if (SDL_RWread(file, head.data(), 1, 8) != 8) return fail("no sound data in it");
    const std::uint32_t size = WavCheck::Le32(head.data() + 4);
    // Chunks are padded to an even length: one of 5 bytes is followed by a pad byte, so the next
    // begins 6 bytes on.
    const Sint64 next = SDL_RWtell(file) + size + (size & 1);
    if (SDL_memcmp(head.data(), "fmt ", 4) == 0) {
      if (size < 16) return fail("a damaged format chunk");
      const std::size_t want = std::min<std::size_t>(size, head.size());
      if (SDL_RWread(file, head.data(), 1, want) != want) return fail("a damaged format chunk");
      WavCheck::Format found = WavCheck::ReadFormat(head.data());
      constexpr std::uint16_t kExtensible = 0xFFFE;
      // An extensible chunk keeps the real sample tag in the first two bytes of its sub-format, at
      // offset 24, so at least 26 bytes must have been read.
      if (found.tag == kExtensible && want >= 26)
        found.tag = static_cast<std::uint16_t>(head[24] | (head[25] << 8));
      channels = found.channels;
      rate = static_cast<int>(found.rate);
      format = FormatOf(found.tag, found.bits);
      if (format == 0) return fail("a sample format other than 8/16/32-bit PCM or float");
      if (!WavCheck::Playable(found)) return fail("an unplayable format chunk");
      stream->frameBytes_ = found.align;
      stream->silence_ = format == AUDIO_U8 ? 0x80 : 0;
    } else if (SDL_memcmp(head.data(), "data", 4) == 0) {
      if (format == 0) return fail("sound data before its format");
      stream->dataStart_ = SDL_RWtell(file);
      const Sint64 left = SDL_RWsize(file) - stream->dataStart_;
      const auto bytes = static_cast<std::uint32_t>(std::clamp<Sint64>(left, 0, size));
      // The size is held to what the file really has, then cut to whole frames: 1003 bytes at 4 a
      // frame leave 1000.
      stream->dataBytes_ = bytes - bytes % static_cast<std::uint32_t>(stream->frameBytes_);
      if (stream->dataBytes_ == 0) return fail("no sound data in it");
      stream->onceFrames_ = FramesAtMixRate(stream->dataBytes_ / stream->frameBytes_, rate);
      break;
    }
    // The seek is absolute, since a format chunk may have been read only in part.
    if (SDL_RWseek(file, next, RW_SEEK_SET) < 0) return fail("no sound data in it");
  }
  stream->convert_ = SDL_NewAudioStream(format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                                        SoundMixer::kStereo, SoundMixer::kRate);
  if (!stream->convert_) return fail(SDL_GetError());
  return stream;
}

WavStream::~WavStream() {
  if (convert_) SDL_FreeAudioStream(convert_);
  if (file_) SDL_RWclose(file_);
}

// Puts one more block into the converter; false means there is nothing more to give or something
// failed. A loop rewinds without flushing, so the end runs into the start with no gap.
bool WavStream::Feed(bool loop) {
  if (readBytes_ >= dataBytes_) {
    if (loop) {
      if (SDL_RWseek(file_, dataStart_, RW_SEEK_SET) < 0) return false;
      readBytes_ = 0;
    } else if (!flushed_) {
      // The converter holds back its last frames until more input comes. This silence pushes them
      // out, once, and returning true lets Read collect them.
      const std::vector<std::uint8_t> tail(
          static_cast<std::size_t>(kConverterTailFrames * frameBytes_), silence_);
      SDL_AudioStreamPut(convert_, tail.data(), static_cast<int>(tail.size()));
      SDL_AudioStreamFlush(convert_);
      flushed_ = true;
      return true;
    } else {
      return false;
    }
  }
  std::array<std::uint8_t, 8192> block;
  const auto room = static_cast<std::uint32_t>(block.size() - block.size() % frameBytes_);
  const std::uint32_t want = std::min(room, dataBytes_ - readBytes_);
  std::size_t got = SDL_RWread(file_, block.data(), 1, want);
  // A frame cut off by the file's end is dropped: 10 bytes at 4 a frame count as 8.
  got -= got % static_cast<std::size_t>(frameBytes_);
  if (got == 0) {
    // The file ended early (it was cut short after opening): what was read is the whole sound.
    const bool nothing = readBytes_ == 0;
    dataBytes_ = readBytes_;
    // With the length corrected, the second call rewinds or flushes as at a normal end. If not
    // even one frame was read since the start, it gives up, as a loop would otherwise recurse
    // without end.
    return !nothing && Feed(loop);
  }
  readBytes_ += static_cast<std::uint32_t>(got);
  return SDL_AudioStreamPut(convert_, block.data(), static_cast<int>(got)) == 0;
}

int WavStream::Read(std::int16_t* out, int frames, bool loop) {
  constexpr int kFrameBytes = SoundMixer::kStereo * static_cast<int>(sizeof(std::int16_t));
  // Played once, the sound ends after its own length, before the silence that pushed it out.
  if (!loop) frames = static_cast<int>(std::min<std::int64_t>(frames, onceFrames_ - played_));
  int done = 0;
  while (done < frames) {
    const int got = SDL_AudioStreamGet(convert_, out + done * SoundMixer::kStereo,
                                       (frames - done) * kFrameBytes);
    if (got < 0) break;
    done += got / kFrameBytes;
    if (done < frames && !Feed(loop)) break;
  }
  played_ += done;
  // A count below what was asked tells SoundMixer::Mix that the tune is over.
  return done;
}

}  // namespace zabo
