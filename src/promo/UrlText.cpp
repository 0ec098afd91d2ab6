/*
 * Writes bytes as percent escapes unless they are plain address characters, with a stricter form
 * for a single path segment.
 */
#include "promo/UrlText.h"

namespace zabo {
namespace {

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

void AppendEscaped(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += '%';
  // The high four bits come first: '/' is 0x2F and becomes "%2F".
  out += kHex[c >> 4];
  out += kHex[c & 0xF];
}

}  // namespace

std::string UrlText::Encode(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (const char ch : value) {
    // Where char is signed, a UTF-8 byte above 0x7F would be negative and spoil the table index.
    const auto c = static_cast<unsigned char>(ch);
    if (Unreserved(c))
      out += ch;
    else
      AppendEscaped(out, c);
  }
  return out;
}

std::string UrlText::PathSegment(std::string_view value) {
  if (value == "." || value == "..") {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) AppendEscaped(out, '.');
    return out;
  }
  return Encode(value);
}

}  // namespace zabo
