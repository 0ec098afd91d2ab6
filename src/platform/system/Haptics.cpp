#include "platform/system/Haptics.h"

namespace zabo {

// A desktop has no motor worth a tap: a game controller's rumble would shake the player's
// hands for a mouse click, so the desktop keeps still.
void Haptics::Pulse(int) {}

}  // namespace zabo
