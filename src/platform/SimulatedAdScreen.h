#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zabo {

class Button;
class Engine;
class SceneObject;
class SimulatedAdNetwork;
class Text;

// Shows what the simulated ad network has on screen, above every canvas: the full-screen test
// ad with its close button, and the banner strip. A real SDK draws its own ads; this one needs
// the game's window, so a player on the desktop sees the ad and can close it. The pointer
// cannot reach the game behind a full-screen ad. It sits on a persistent root object, made by
// the presentation when the run draws.
class SimulatedAdScreen : public Component {
  ZABO_COMPONENT(SimulatedAdScreen)
 public:
  static constexpr int kSortingOrder = 1000;

  // The canvas above every other that shows the simulated ads, kept across scene loads.
  static SceneObject& Create(Engine& engine);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  SimulatedAdNetwork* Network() const;
  void ShowOverlay(SimulatedAdNetwork* network);
  void ShowBanner(SimulatedAdNetwork* network);

  Ref<SceneObject> overlay_;
  Ref<Text> overlayTitle_;
  Ref<Text> overlayNote_;
  Ref<SceneObject> closeButton_;
  Ref<SceneObject> banner_;
};

}  // namespace zabo
