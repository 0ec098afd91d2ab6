#include "platform/window/FramePacer.h"

#include <SDL2/SDL.h>

namespace zabo {

void FramePacer::Wait() {
  const std::uint64_t frequency = SDL_GetPerformanceFrequency();
  const std::uint64_t period = frequency / 60;
  std::uint64_t now = SDL_GetPerformanceCounter();
  // A present that waited for the display comes back a little early or late; within 2 ms it is
  // on time.
  if (nextFrameAt_ > now + frequency / 500) {
    SDL_Delay(static_cast<Uint32>(((nextFrameAt_ - now) * 1000 + frequency - 1) / frequency));
    now = SDL_GetPerformanceCounter();
  }
  // A frame that ran late starts the count again rather than rushing to catch up.
  nextFrameAt_ = nextFrameAt_ + period > now ? nextFrameAt_ + period : now + period;
}

}  // namespace zabo
