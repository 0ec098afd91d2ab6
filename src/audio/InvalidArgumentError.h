#pragma once

#include <stdexcept>
#include <string>

namespace zabo {

// An invalid-argument error that also names the argument, so a caller (or a log line) can tell
// which one was wrong without parsing the message.
class InvalidArgumentError : public std::invalid_argument {
 public:
  InvalidArgumentError(const std::string& message, std::string paramName)
      : std::invalid_argument(message), paramName_(std::move(paramName)) {}

  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;
};

}  // namespace zabo
