#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace zabo {

// The widgets of the item menu. Each list holds one entry per slot in item id order: index i is
// the slot of item i + 1.
class ItemMenuView : public Component {
  ZABO_COMPONENT(ItemMenuView)
 public:
  // Scene links.
  Ref<Button> _closeButton;
  std::vector<Ref<Button>> _buttons;
  std::vector<Ref<Text>> _itemCountTexts;
  std::vector<Ref<Image>> _itemUsageImages;  // the mark over a slot that cannot be used now

  Button* CloseButton() const { return _closeButton.Get(); }
  const std::vector<Ref<Button>>& Buttons() const { return _buttons; }
  const std::vector<Ref<Text>>& ItemCountTexts() const { return _itemCountTexts; }
  const std::vector<Ref<Image>>& ItemUsageImages() const { return _itemUsageImages; }
};

}  // namespace zabo
