#pragma once

#include "platform/Component.h"

namespace zabo {

// A simple player for headless runs and demos: whenever the play field waits for a drop, it
// moves the pointer to an x drawn from the engine's random generator and lets go. It lives on a
// persistent object, so it keeps playing across scene loads.
class AutoplayBot : public Component {
  ZABO_COMPONENT(AutoplayBot)
 public:
  // The bot takes aim for a moment before it lets go, as a player would.
  static constexpr int kAimFrames = 24;

 protected:
  void OnUpdate() override;

 private:
  int aimedFrames_ = 0;
  float aimX_ = 0;
};

}  // namespace zabo
