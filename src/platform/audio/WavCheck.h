#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zabo {

// Looks at a WAV file before SDL does: SDL's reader takes format chunks it cannot play (a rate of
// one sample a second makes a sound of days at the mixer's rate, and some damage crashes it).
// Only a regular file passes, of at most kMaxBytes, whose "fmt " chunk names 8-, 16- or 32-bit
// integer or 32-bit float samples, mono or stereo, at 1000 to 384000 a second, with the frame size
// those make, followed by a whole "data" chunk that holds at least one frame and lasts at most
// kMaxSeconds at the mixer's rate. These are the sounds WavStream plays.
class WavCheck {
 public:
  static constexpr std::size_t kMaxBytes = 64u << 20;
  static constexpr int kMaxSeconds = 10 * 60;

  // Why the file at `path` is not such a WAV; empty when it is.
  static std::string Problem(const std::string& path);

  // The fields of a "fmt " chunk, read from its first 16 bytes; WavStream reads them the same way.
  struct Format {
    std::uint16_t tag = 0, channels = 0, align = 0, bits = 0;
    std::uint32_t rate = 0;
  };
  static Format ReadFormat(const unsigned char* chunk);
  // Whether the mixer plays that many channels at that rate with that frame size.
  static bool Playable(const Format& format);
  // A little-endian 32-bit field, as chunk sizes are.
  static std::uint32_t Le32(const unsigned char* p);
};

}  // namespace zabo
