/*
 * Reads a double from the start of a character range: the browser build runs strtod on a shortened
 * copy, the others call std::from_chars.
 */
#include "platform/system/DecimalText.h"

#ifdef __EMSCRIPTEN__
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>
#endif

namespace zabo {

#ifdef __EMSCRIPTEN__
std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value,
                                       std::chars_format format) {
  // strtod reads more than from_chars does: cut its text where from_chars would stop.
  std::string text(first, last);
  // Hexadecimal is cut in either format: "0x1p3" becomes "0". With `fixed`, "1e5" becomes "1".
  const std::size_t cut = text.find_first_of(format == std::chars_format::fixed ? "xXpeE" : "xXp");
  if (cut != std::string::npos) text.resize(cut);
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+')
    return {first, std::errc::invalid_argument};
  // strtod sets errno but does not clear it, so an old ERANGE would pass for this call's.
  errno = 0;
  char* stop = nullptr;
  const double read = std::strtod(text.c_str(), &stop);
  if (stop == text.c_str()) return {first, std::errc::invalid_argument};
  // `text` is a prefix of the input, so an offset in it holds from `first` too.
  const char* ptr = first + (stop - text.c_str());
  if (errno == ERANGE) return {ptr, std::errc::result_out_of_range};
  value = read;
  return {ptr, std::errc()};
}
#else
std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value,
                                       std::chars_format format) {
  return std::from_chars(first, last, value, format);
}
#endif

}  // namespace zabo
