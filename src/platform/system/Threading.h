#pragma once

#include <thread>

namespace zabo {

// Whether this build may start threads. The page runs on the browser's main thread alone (no
// shared memory, so that any static host serves it); what runs on a thread elsewhere runs on
// the frame loop there.
#ifdef __EMSCRIPTEN__
inline constexpr bool kThreads = false;
// Its libc++ has no std::jthread; it starts no thread anyway.
using JoiningThread = std::thread;
#else
inline constexpr bool kThreads = true;
using JoiningThread = std::jthread;
#endif

}  // namespace zabo
