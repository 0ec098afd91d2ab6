#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace zabo {

// The widgets of the item detail dialog.
class ItemDetailDialogView : public Component {
  ZABO_COMPONENT(ItemDetailDialogView)
 public:
  // Scene links.
  Ref<Text> _captionText;  // the item's name
  Ref<Text> _detailText;   // what the item does
  Ref<Button> _closeButton;
  Ref<Button> _okButton;  // uses the item
  Ref<Image> _itemImage;
  Ref<Text> _hintText;  // why the item cannot be used now; shown only then

  Text* CaptionText() const { return _captionText.Get(); }
  Text* DetailText() const { return _detailText.Get(); }
  Button* CloseButton() const { return _closeButton.Get(); }
  Button* OkButton() const { return _okButton.Get(); }
  Image* ItemImage() const { return _itemImage.Get(); }
  Text* HintText() const { return _hintText.Get(); }
};

}  // namespace zabo
