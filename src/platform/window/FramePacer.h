#pragma once

#include <cstdint>

namespace zabo {

// At most 60 frames a second for a window someone watches: each frame waits for the next
// sixtieth of a second since the last one (no wait where the display's vsync did it).
class FramePacer {
 public:
  void Wait();

 private:
  std::uint64_t nextFrameAt_ = 0;  // performance counter ticks
};

}  // namespace zabo
