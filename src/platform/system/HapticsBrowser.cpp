// The page's vibration, through the browser's navigator.vibrate. Browsers without it (Safari)
// have no such call at all, and one without a motor (a desktop's) answers false; both are
// quiet.
#include <emscripten.h>

#include "platform/system/Haptics.h"

// The script names its argument $0, as emscripten has it.
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

namespace zabo {

void Haptics::Pulse(int milliseconds) {
  if (milliseconds <= 0) return;
  // clang-format off
  EM_ASM({
    if (typeof navigator === "undefined" || typeof navigator.vibrate !== "function") return;
    // Before the player's first touch the browser would refuse with a console error: a game
    // the bot plays, or one that runs on before the first tap.
    if (navigator.userActivation && !navigator.userActivation.hasBeenActive) return;
    try { navigator.vibrate($0); } catch (e) {}
  }, milliseconds);
  // clang-format on
}

}  // namespace zabo
