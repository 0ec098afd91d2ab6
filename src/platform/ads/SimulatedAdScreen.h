#pragma once

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/render/Sprite.h"

namespace zabo {

class Button;
class Engine;
class SceneObject;
class SimulatedAdNetwork;
class Text;

// How the test ad's close button looks; the game lends it the face of its own buttons.
struct SimulatedAdLook {
  SpritePtr closeFace;   // a nine-slice picture; without one the button is a plain light box
  float closeInset = 0;  // how far the face's visible shape sits inside its picture, in pixels
  Color closeLabel{0.2f, 0.2f, 0.22f, 1};
};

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
  static SceneObject& Create(Engine& engine, SimulatedAdLook look = {});

  explicit SimulatedAdScreen(SimulatedAdLook look) : look_(std::move(look)) {}

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  SimulatedAdNetwork* Network() const;
  void ShowOverlay(SimulatedAdNetwork* network);
  void ShowBanner(SimulatedAdNetwork* network);

  SimulatedAdLook look_;
  Ref<SceneObject> overlay_;
  Ref<Text> overlayTitle_;
  Ref<Text> overlayNote_;
  Ref<SceneObject> closeButton_;
  Ref<SceneObject> banner_;
};

}  // namespace zabo
