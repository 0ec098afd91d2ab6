#pragma once

#include "platform/Presentation.h"

namespace zabo {

class Resources;

// The game's content as the presentation takes it: the fruits, the condiments, the screens'
// pictures and the sounds, with the reading ahead of the fruits and the making of the title's
// tune beside the first frames.
namespace GameContent {

// Every picture and sound of the game, and the platform's own, as resources.
void RegisterResources(Resources& resources);
PresentationContent ForPresentation();
// The stand-in ad network's close button in the game's look.
SimulatedAdLook AdLook();

}  // namespace GameContent
}  // namespace zabo
