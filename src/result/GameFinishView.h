#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace zabo {

// The widgets of the game-finish panel.
class GameFinishView : public Component {
  ZABO_COMPONENT(GameFinishView)
 public:
  Ref<Button> _okButton;  // scene link
  Button* OkButton() const { return _okButton.Get(); }
};

}  // namespace zabo
