#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace zabo {

// The widgets of a message dialog, set up in the dialog template.
class DialogView : public Component {
  ZABO_COMPONENT(DialogView)
 public:
  Ref<Text> description;
  Ref<Button> okButton;
  Ref<Image> _background;
  Ref<Button> yesButton;
  Ref<Button> noButton;

  Text* Description() const { return description.Get(); }
  Button* OKButton() const { return okButton.Get(); }
  Image* Background() const { return _background.Get(); }
  Button* YesButton() const { return yesButton.Get(); }
  Button* NoButton() const { return noButton.Get(); }

  // The widgets live inside the template: its copies point at their own.
  void RemapLinks(const ObjectRemap& remap) override {
    remap.Remap(description);
    remap.Remap(okButton);
    remap.Remap(_background);
    remap.Remap(yesButton);
    remap.Remap(noButton);
  }
};

}  // namespace zabo
