#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace zabo {

// The widgets of the play field's debug item panel.
class DebugItemView : public Component {
  ZABO_COMPONENT(DebugItemView)
 public:
  // Scene links.
  Ref<Text> _itemContentText;  // what the button adds, set with the scene
  Ref<Button> _addItemButton;
  Ref<Button> _closeButton;

  Button* AddItemButton() const { return _addItemButton.Get(); }
  Button* CloseButton() const { return _closeButton.Get(); }
};

}  // namespace zabo
