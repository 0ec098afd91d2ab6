/*
 * Hands out the panel's linked widgets as raw pointers for its presenter to wire and fill; a link
 * left unset has no widget behind it, so test a pointer before use.
 */
#pragma once

#include "app/Localize.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace zabo {

// The widgets of the bonus-diamond panel.
class AdditionalPointView : public Component {
  ZABO_COMPONENT(AdditionalPointView)
 public:
  Ref<Localize> _localize;
  Ref<Text> captionText;
  Ref<Button> movieButton;
  Ref<Button> closeButton;

  Text* CaptionText() const { return captionText.Get(); }
  Button* MovieButton() const { return movieButton.Get(); }
  Button* CloseButton() const { return closeButton.Get(); }
};

}  // namespace zabo
