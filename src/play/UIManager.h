#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zabo {

class ItemDetailDialogPresenter;
class ItemMenuPresenter;

// Tells the play field whether an item panel stands in the way of a drop.
class UIManager : public Component {
  ZABO_COMPONENT(UIManager)
 public:
  Ref<ItemMenuPresenter> _itemMenuPresenter;
  Ref<ItemDetailDialogPresenter> _itemDetailDialogPresenter;

  // True when neither the item menu nor the item detail dialog is showing.
  bool CanDrop() const;
};

}  // namespace zabo
