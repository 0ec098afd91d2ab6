#pragma once

#include <optional>
#include <span>

namespace zabo {

enum class ImageFormat { Png, Jpeg };

struct ImageSize {
  ImageFormat format = ImageFormat::Png;
  int width = 0;
  int height = 0;
};

// The largest picture a caller takes; nothing the game shows is larger.
struct ImageLimits {
  int maxSide = 4096;
  long long maxPixels = 4096LL * 4096;
};

// The format and pixel size that a picture's header claims, read without decoding anything, so
// that a small file claiming a huge picture can be refused before memory is spent on it.
// Nothing for bytes that are no PNG or JPEG, are cut short before the size, or claim a width or
// height of zero. A PNG must start with its IHDR chunk, CRC intact; a JPEG gives the size of its
// first frame header (SOF), found by walking the marker segments the way libjpeg does.
// Pure: no allocation, no state, safe on any bytes.
std::optional<ImageSize> ReadImageSize(std::span<const unsigned char> bytes);

}  // namespace zabo
