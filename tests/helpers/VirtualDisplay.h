#pragma once

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "helpers/ChildProcess.h"

namespace zabo::test {

// The full path of `name` on PATH, or empty when there is none.
inline std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / name;
    if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

// An X server of its own for a test (Xvfb, one screen of `width` x `height`), on a display
// number it picks itself among the free ones. It is ended, by its id, when this object goes.
class VirtualDisplay {
 public:
  VirtualDisplay(int width, int height) {
    const std::string xvfb = FindProgram("Xvfb");
    if (xvfb.empty()) {
      problem_ = "there is no Xvfb";
      return;
    }
    // -displayfd: the server takes the first free display and writes its number once it takes
    // connections, so there is neither a guess nor a poll.
    server_ = std::make_unique<ChildProcess>(std::vector<std::string>{
        xvfb, "-displayfd", "1", "-screen", "0",
        std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"});
    const std::string& out = server_->Out();
    if (!server_->WaitUntil([&out] { return out.find('\n') != std::string::npos; },
                            std::chrono::seconds(20))) {
      problem_ = "Xvfb did not start: " + server_->Err();
      server_.reset();
      return;
    }
    name_ = ":" + out.substr(0, out.find('\n'));
  }
  ~VirtualDisplay() {
    // Asked to end first: a server killed outright leaves its lock file behind.
    if (!server_) return;
    server_->Signal(SIGTERM);
    server_->Wait(std::chrono::seconds(10));
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool Started() const { return server_ != nullptr; }
  const std::string& Problem() const { return problem_; }
  const std::string& Name() const { return name_; }  // ":N", for DISPLAY

  // `arguments` prefixed so that the program runs on this display: the first one is looked up
  // on PATH, and the test's own video driver is left out (it asks SDL for none).
  std::vector<std::string> On(std::vector<std::string> arguments,
                              const std::vector<std::string>& environment = {}) const {
    std::vector<std::string> full{"/usr/bin/env", "-u", "SDL_VIDEODRIVER", "DISPLAY=" + name_};
    full.insert(full.end(), environment.begin(), environment.end());
    full.insert(full.end(), arguments.begin(), arguments.end());
    return full;
  }

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string name_;
  std::string problem_;
};

}  // namespace zabo::test
