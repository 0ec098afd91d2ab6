#pragma once

#include "platform/engine/Component.h"

namespace zabo {

// The play scene's restart: bound to a button's click in the scene data.
class RetryButton : public Component {
  ZABO_COMPONENT(RetryButton)
 public:
  // Reloads the active scene by its own name: a fresh game in the same mode.
  void OnClick();
};

}  // namespace zabo
