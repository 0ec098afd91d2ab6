/*
 * Walks the chunks of a WAV file and returns the first problem found, or an empty string once an
 * acceptable "data" chunk is reached. The path, the kind of file and its size are checked before
 * it is opened; the header, format and length follow from small reads, without loading the
 * samples. WavStream::Open uses the same Le32, ReadFormat and Playable, so a change to them
 * affects streaming too.
 */
#include "platform/audio/WavCheck.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/audio/SoundMixer.h"
#include "platform/system/OutsideFile.h"

namespace zabo {
namespace {

std::uint16_t Le16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

bool Readable(std::uint16_t tag, std::uint16_t bits) {
  constexpr std::uint16_t kPcm = 1, kFloat = 3;
  return (tag == kPcm && (bits == 8 || bits == 16 || bits == 32)) || (tag == kFloat && bits == 32);
}

}  // namespace

std::uint32_t WavCheck::Le32(const unsigned char* p) {
  // The top byte is widened to unsigned first, because as an int a value of 0x80 or more would be
  // shifted into the sign bit. Bytes 44 AC 00 00 (hex) give 44100.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

WavCheck::Format WavCheck::ReadFormat(const unsigned char* chunk) {
  // The values follow the order of Format's fields (tag, channels, align, bits, rate), not their
  // order in the chunk, so the two must be changed together.
  return {Le16(chunk), Le16(chunk + 2), Le16(chunk + 12), Le16(chunk + 14), Le32(chunk + 4)};
}

bool WavCheck::Playable(const Format& f) {
  // 16-bit stereo must have an align of 2 * 16 / 8 = 4. Passing formats have at least one channel,
  // which keeps align above 0 for the sample sizes accepted here, and callers divide by it.
  return f.channels >= 1 && f.channels <= 2 && f.rate >= 1000 && f.rate <= 384000 &&
         f.align == f.channels * f.bits / 8;
}

std::string WavCheck::Problem(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return "there is no file " + path;
  if (std::string kind = OutsideFile::KindProblem(path); !kind.empty()) return kind;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return "cannot read " + path + ": " + ec.message();
  if (size > kMaxBytes)
    return path + " is " + std::to_string(size) + " bytes, more than a sound may have";
  std::ifstream file(path, std::ios::binary);
  std::array<unsigned char, 40> head{};
  const auto read = [&file, &head](std::size_t bytes) {
    return static_cast<bool>(
        file.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(bytes)));
  };
  if (!read(12) || std::memcmp(head.data(), "RIFF", 4) != 0 ||
      std::memcmp(head.data() + 8, "WAVE", 4) != 0)
    return path + " is not a WAV file";
  // An align of 0 means that no format chunk has been seen yet.
  Format found;
  for (std::uint64_t at = 12;;) {
    if (!read(8)) return path + " holds no sound data";
    const std::uint32_t chunk = Le32(head.data() + 4);
    const bool format = std::memcmp(head.data(), "fmt ", 4) == 0;
    if (std::memcmp(head.data(), "data", 4) == 0) {
      if (found.align == 0) return path + " has its sound data before its format";
      // The header just read ends at at + 8, so the subtraction leaves the bytes that follow it.
      if (chunk > size - (at + 8)) return path + " is cut short in its sound data";
      const std::uint64_t frames = chunk / static_cast<std::uint64_t>(found.align);
      if (frames == 0) return path + " holds no sound data";
      // Counted in 64 bits as frames at the mixer's rate: 8000 frames at 8000 a second become
      // 44100, and the limit is 600 * 44100 = 26460000.
      const std::uint64_t mixed = frames * SoundMixer::kRate / found.rate;
      if (mixed > static_cast<std::uint64_t>(kMaxSeconds) * SoundMixer::kRate)
        return path + " lasts longer than a sound may";
      return {};
    }
    if (format) {
      if (chunk < 16 || !read(16)) return path + " has a damaged format chunk";
      found = ReadFormat(head.data());
      if (found.tag == 0xFFFE) return path + " has an extensible format chunk, which is not read";
      if (!Readable(found.tag, found.bits))
        return path + " has samples other than 8-, 16- or 32-bit integers or 32-bit floats";
      if (!Playable(found)) return path + " has a format chunk that cannot be played";
    }
    at += 8 + chunk + (chunk & 1);
    if (at >= size) return path + " holds no sound data";
    file.seekg(static_cast<std::streamoff>(at));
  }
}

}  // namespace zabo
