#pragma once

#include <cstdint>
#include <vector>

namespace zabo {

// A decoded picture: rows top to bottom, 4 bytes per pixel in the order R, G, B, A, no padding.
// The presentation layer turns it into a texture.
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // The pixel at (x, y) as 0xRRGGBBAA.
  std::uint32_t Pixel(int x, int y) const {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
  }
};

}  // namespace zabo
