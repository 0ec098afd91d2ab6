#pragma once

#include <string>

namespace zabo {

class Engine;
class SceneObject;

// The part of a screen where a player can press things: away from the rounded corners of a
// phone, and above the banner's strip at the bottom, whose height the ad layer tells.
namespace SafeArea {

// Every control keeps this far from the canvas's edges and from the banner's top.
inline constexpr float kEdgeMargin = 48;

// The height of the banner's strip, in canvas pixels; 0 when the run has no ad network.
float BannerHeight(Engine& engine);

// A rect filling `parent` (a canvas) down to the banner's top edge, inside the safe area: widgets
// anchored to its bottom stand on the banner, panels centred in it are centred in what the
// banner and the notch leave.
SceneObject& AboveBanner(Engine& engine, SceneObject& parent,
                         const std::string& name = "Above Banner");

// Stands a widget of an AboveBanner rect (a dialog's panel) on the banner, kEdgeMargin above
// it, centred across: a screen's panels rise from the bottom over its buttons and cover those
// whole, leaving what stands above them in view.
void StandOnBanner(SceneObject& widget);

}  // namespace SafeArea
}  // namespace zabo
