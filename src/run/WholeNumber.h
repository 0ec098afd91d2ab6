#pragma once

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace zabo {

// CLI11's own conversions read "-1" into an unsigned seed as its largest value, take a value past
// the type's range as that range's end and read a leading 0 as octal; numbers are read here.
template <class T>
inline T WholeNumber(const std::string& option, const std::string& text) {
  constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || value > max)
    throw CLI::ValidationError(option, "expected a whole number from 0 to " + std::to_string(max) +
                                           ", got \"" + text + "\"");
  return static_cast<T>(value);
}

}  // namespace zabo
