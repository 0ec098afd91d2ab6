#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace zabo::test {

// Runs the game binary with `arguments` (a shell word list), standard error folded into the
// returned output; `status` is its exit status, or -1 when it did not exit normally.
inline std::string RunZabo(const std::string& arguments, int& status) {
  const std::string command = std::string(ZABO_BINARY) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  std::array<char, 512> buffer{};
  while (pipe && std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  const int raw = pipe ? pclose(pipe) : -1;
  status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return output;
}

}  // namespace zabo::test
