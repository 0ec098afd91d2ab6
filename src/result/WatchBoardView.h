#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace zabo {

// The widgets of the watch board: only the way back.
class WatchBoardView : public Component {
  ZABO_COMPONENT(WatchBoardView)
 public:
  Ref<Button> _backResultButton;
  Button* BackResultButton() const { return _backResultButton.Get(); }
};

}  // namespace zabo
