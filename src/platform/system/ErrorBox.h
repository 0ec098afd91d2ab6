#pragma once

#include <string>

namespace zabo {

// A message box for an error that keeps the game from starting, before any window is up. It
// waits for the player to close it.
class ErrorBox {
 public:
  // False, with `problem` saying why, when none can be shown (no display).
  static bool Show(const std::string& title, const std::string& text, std::string& problem);
};

}  // namespace zabo
