// Any bytes as a picture file. The header reader must stay inside them and claim only sizes
// that a picture can have.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/image/ImageHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto claim = zabo::ReadImageSize(std::span<const unsigned char>(data, size));
  if (claim && (claim->width <= 0 || claim->height <= 0)) std::abort();
  return 0;
}
