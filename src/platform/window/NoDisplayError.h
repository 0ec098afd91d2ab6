#pragma once

#include <stdexcept>

namespace zabo {

// No window could be opened (no display, or the video system failed); the message says why.
class NoDisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zabo
