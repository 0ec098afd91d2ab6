#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zabo {

// a + b held at the 32-bit limits: money and counts stop there rather than wrap round. `b` is
// wide so that a difference can be taken as a + -b for any int b.
constexpr int SaturatingAdd(int a, std::int64_t b) {
  constexpr std::int64_t kLeast = std::numeric_limits<int>::min();
  constexpr std::int64_t kMost = std::numeric_limits<int>::max();
  // Past these, b alone takes any a to a limit; within them a + b cannot overflow.
  b = std::clamp(b, kLeast - kMost, kMost - kLeast);
  return static_cast<int>(std::clamp(a + b, kLeast, kMost));
}

}  // namespace zabo
