#pragma once

#include "platform/engine/Component.h"

namespace zabo {

// Lets a picture float gently where it stands: a slow bob and sway with a little breathing, each
// picture out of step with the others. Drawing only (the layout and the pointer never see it), on
// real time, and its steps come from a generator of its own, so the game's draws stay as they are.
class Drift : public Component {
  ZABO_COMPONENT(Drift)
 public:
  static constexpr float kBob = 14;  // canvas pixels up and down
  static constexpr float kSway = 6;  // and to the sides
  static constexpr float kBreath = 0.025f;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  float phase_ = 0;
  float period_ = 3;
};

}  // namespace zabo
