#pragma once

#include <string>
#include <string_view>

namespace zabo {

// Percent-encoding of values put into an address, so that a value can never change the
// address's shape (start a new query pair, a new path segment, a fragment).
class UrlText {
 public:
  // Everything but the unreserved characters (letters, digits, '-', '.', '_', '~') as %XX of
  // its UTF-8 bytes.
  static std::string Encode(std::string_view value);
  // As Encode, and "." or ".." (which a client may fold away as dot segments) with their dots
  // encoded too: the result is always exactly one path segment.
  static std::string PathSegment(std::string_view value);
};

}  // namespace zabo
