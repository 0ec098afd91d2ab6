#pragma once

#include <variant>

#include "run/RunOptions.h"

namespace zabo {

// Reads the command line of the game. Every value is checked here, before anything starts, so
// that a bad one ends the program at once with a message that names its option instead of
// hanging a run or failing at its end.
class CommandLine {
 public:
  static constexpr int kBadUsage = 2;  // exit status of a bad option or value

  // The options, or the exit status to end with now: 0 after --help (the usage is printed to
  // standard output), kBadUsage after a bad option or value (the message goes to standard error).
  // Creates the --data-dir folder if it is missing.
  static std::variant<RunOptions, int> Parse(int argc, const char* const* argv);
};

}  // namespace zabo
