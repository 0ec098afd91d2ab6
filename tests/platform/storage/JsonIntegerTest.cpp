/*
 * Checks that JsonInteger gives a value only for a JSON integer within the range of the target
 * type, and nullopt otherwise, with no rounding, wrapping or conversion from other JSON types.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "platform/storage/JsonInteger.h"

namespace zabo {
namespace {

TEST(JsonIntegerTest, TakesOnlyWholeNumbersThatFitTheType) {
  struct Case {
    const char* json;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {"7", 7},
      {"-7", -7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      // Past the signed 64-bit range nlohmann keeps it unsigned; cast, it would be -1.
      {"18446744073709551615", std::nullopt},
      {"2.0", std::nullopt},
      {"true", std::nullopt},
      {"\"1\"", std::nullopt},
      {"null", std::nullopt},
      {"[1]", std::nullopt},
  };
  // Each text is parsed first, so what is tested is the number type nlohmann picked for it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(JsonInteger(nlohmann::json::parse(c.json)), c.expected);
  }
}

TEST(JsonIntegerTest, OtherTypesHaveTheirOwnLimits) {
  EXPECT_EQ(JsonInteger<std::uint8_t>(nlohmann::json::parse("255")), 255);
  EXPECT_EQ(JsonInteger<std::uint8_t>(nlohmann::json::parse("256")), std::nullopt);
  // Cast instead of checked, -1 would become 4294967295.
  EXPECT_EQ(JsonInteger<std::uint32_t>(nlohmann::json::parse("-1")), std::nullopt);
  EXPECT_EQ(JsonInteger<std::uint64_t>(nlohmann::json::parse("18446744073709551615")), UINT64_MAX);
  EXPECT_EQ(JsonInteger<std::int64_t>(nlohmann::json::parse("-9223372036854775808")), INT64_MIN);
  // One past INT64_MAX, so nlohmann keeps it unsigned; a plain cast would turn it into INT64_MIN,
  // the valid value of the line before.
  EXPECT_EQ(JsonInteger<std::int64_t>(nlohmann::json::parse("9223372036854775808")), std::nullopt);
}

}  // namespace
}  // namespace zabo
