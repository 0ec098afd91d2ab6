#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace zabo {

// A JSON value read as a whole number of type T (a 32-bit int unless told), or none when it is
// not a whole number or does not fit in T. nlohmann converts between number kinds without a word:
// left to it, a stored 2.5 would read as 2, true as 1, and 18446744073709551615 as -1. What comes
// from a file or a save must be refused instead.
template <class T = int>
std::optional<T> JsonInteger(const nlohmann::json& j) {
  static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>, "a whole number type");
  constexpr auto kMost = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
  if (j.is_number_unsigned()) {
    const auto v = j.get<std::uint64_t>();
    if (v <= kMost) return static_cast<T>(v);
    return std::nullopt;
  }
  if (!j.is_number_integer()) return std::nullopt;
  const auto v = j.get<std::int64_t>();
  if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min())) return std::nullopt;
  if (v >= 0 && static_cast<std::uint64_t>(v) > kMost) return std::nullopt;
  return static_cast<T>(v);
}

}  // namespace zabo
