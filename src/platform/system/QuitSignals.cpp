#include "platform/system/QuitSignals.h"

#include <SDL.h>

#include <csignal>
#include <initializer_list>

namespace zabo {
namespace {

volatile std::sig_atomic_t g_received = 0;

extern "C" void OnQuitSignal(int signal) {
  if (g_received == 0) g_received = signal;
}

}  // namespace

void QuitSignals::Install() {
  // SDL would turn these signals into a quit event only while its event loop runs; one path for
  // both kinds of run is easier to trust.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // Once caught, the signal falls back to its default: a second one ends the process. Calls it
  // cuts short (a file write, a sleep) go on, since the run itself goes on to the frame's end.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  for (int signal : {SIGINT, SIGTERM}) {
    // A signal ignored on entry (SIGINT for a job started in the background, say) stays ignored.
    struct sigaction before {};
    if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

int QuitSignals::Received() {
  return g_received;
}

}  // namespace zabo
