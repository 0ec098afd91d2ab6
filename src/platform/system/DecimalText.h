#pragma once

#include <charconv>

namespace zabo {

// std::from_chars for a double, with its rules (no leading space or '+'; `fixed` reads no
// exponent). The browser build's libc++ has only the integer overloads.
std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value,
                                       std::chars_format format = std::chars_format::general);

}  // namespace zabo
