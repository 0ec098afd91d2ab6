/*
 * Checks that SaturatingAdd, which adds a 64-bit number to an int, clamps the result to the range
 * of int.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "app/SaturatingAdd.h"

namespace zabo {
namespace {

TEST(SaturatingAddTest, SumsStopAtTheThirtyTwoBitLimits) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr std::int64_t kWideMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kWideMin = std::numeric_limits<std::int64_t>::min();
  struct Case {
    int a;
    std::int64_t b;
    int expected;
  };
  // The seventh case reaches kMax without clamping: -2147483648 + 4294967295 = 2147483647. In the
  // sixth, kMin is widened before it is negated, because its negation does not fit an int.
  const Case cases[] = {
      {2, 3, 5},
      {kMax - 1, 1, kMax},
      {kMax, 1, kMax},
      {kMin, -1, kMin},
      {kMin, kMax, -1},
      {kMin, -std::int64_t{kMin}, 0},  // a difference with the lowest int
      {kMin, std::int64_t{kMax} * 2 + 1, kMax},
      {kMax, kWideMax, kMax},  // a wide b must not overflow the sum
      {kMin, kWideMin, kMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " + " << c.b);
    EXPECT_EQ(SaturatingAdd(c.a, c.b), c.expected);
  }
}

}  // namespace
}  // namespace zabo
