#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace zabo {

// The widgets of the title screen.
class TitleView : public Component {
  ZABO_COMPONENT(TitleView)
 public:
  Ref<Button> startButton;
  Ref<Button> _collectionButton;
  Ref<Button> shopButton;
  // The settings panel's opener and its close button.
  Ref<Button> _settingsButton;
  Ref<Button> _settingsCloseButton;

  Button* StartButton() const { return startButton.Get(); }
  Button* CollectionButton() const { return _collectionButton.Get(); }
  Button* ShopButton() const { return shopButton.Get(); }
};

}  // namespace zabo
