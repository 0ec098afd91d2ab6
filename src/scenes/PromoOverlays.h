#pragma once

namespace zabo {

class Engine;

// The house ad and the review request of the title screen, on a canvas of their own above it:
// the review logic, its dialog, and the house-ad client with its touch guard and popup under
// the client's own object. The house-ad service is the production setting unless the run names
// another (a HouseAdService bound in the project container).
void BuildPromoOverlays(Engine& engine);

}  // namespace zabo
