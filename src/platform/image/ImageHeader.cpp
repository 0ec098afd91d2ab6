#include "platform/image/ImageHeader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zabo {
namespace {

std::uint32_t ReadBig32(std::span<const unsigned char> b, std::size_t at) {
  return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 |
         std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}

std::uint16_t ReadBig16(std::span<const unsigned char> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] << 8 | b[at + 1]);
}

std::uint32_t Crc32(std::span<const unsigned char> bytes) {
  static constexpr auto kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (const unsigned char byte : bytes) c = kTable[(c ^ byte) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::optional<ImageSize> ReadPng(std::span<const unsigned char> b) {
  static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Signature, then the IHDR chunk: length 13, type, width, height, 5 bytes of modes, CRC.
  constexpr std::size_t kIhdrEnd = 8 + 4 + 4 + 13 + 4;
  if (b.size() < kIhdrEnd) return std::nullopt;
  for (std::size_t i = 0; i < sizeof kSignature; ++i)
    if (b[i] != kSignature[i]) return std::nullopt;
  if (ReadBig32(b, 8) != 13 || b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R')
    return std::nullopt;
  if (Crc32(b.subspan(12, 4 + 13)) != ReadBig32(b, 8 + 4 + 4 + 13)) return std::nullopt;
  const std::uint32_t width = ReadBig32(b, 16);
  const std::uint32_t height = ReadBig32(b, 20);
  // PNG limits both to 2^31 - 1, as libpng does.
  constexpr std::uint32_t kMax = 0x7FFFFFFFu;
  if (width == 0 || height == 0 || width > kMax || height > kMax) return std::nullopt;
  return ImageSize{ImageFormat::Png, static_cast<int>(width), static_cast<int>(height)};
}

bool IsFrameHeader(unsigned char marker) {
  // SOF0..SOF15 share C0..CF with DHT (C4), JPG (C8) and DAC (CC), which are no frame headers.
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<ImageSize> ReadJpeg(std::span<const unsigned char> b) {
  if (b.size() < 2 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
  std::size_t at = 2;
  for (;;) {
    // libjpeg skips stray bytes, fill bytes (repeated FF) and stuffed FF 00 between segments;
    // walking the same way finds the frame header that it will decode.
    unsigned char marker = 0;
    while (marker == 0) {
      if (at < b.size() && b[at] != 0xFF) {
        const void* ff = std::memchr(b.data() + at, 0xFF, b.size() - at);
        at = ff ? static_cast<std::size_t>(static_cast<const unsigned char*>(ff) - b.data())
                : b.size();
      }
      while (at < b.size() && b[at] == 0xFF) ++at;
      if (at >= b.size()) return std::nullopt;
      marker = b[at++];
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length follows
    // A second start of image, the end of image, or a scan before any frame header.
    if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA) return std::nullopt;
    if (at + 2 > b.size()) return std::nullopt;
    const std::size_t length = ReadBig16(b, at);
    if (length < 2) return std::nullopt;
    if (IsFrameHeader(marker)) {
      // Length, precision, height, width, component count.
      if (length < 8 || at + 7 > b.size()) return std::nullopt;
      const int height = ReadBig16(b, at + 3);
      const int width = ReadBig16(b, at + 5);
      // A height of 0 defers it to a later DNL segment, which libjpeg does not take either.
      if (width == 0 || height == 0) return std::nullopt;
      return ImageSize{ImageFormat::Jpeg, width, height};
    }
    at += length;
  }
}

}  // namespace

std::optional<ImageSize> ReadImageSize(std::span<const unsigned char> bytes) {
  if (auto png = ReadPng(bytes)) return png;
  return ReadJpeg(bytes);
}

}  // namespace zabo
