#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class ItemDetailDialogPresenter;
class ItemMenuPresenter;

// Tells the play field whether an item panel, or any other open panel or dialog, stands in the
// way of a drop.
class UIManager : public Component {
  ZABO_COMPONENT(UIManager)
 public:
  Ref<ItemMenuPresenter> _itemMenuPresenter;
  Ref<ItemDetailDialogPresenter> _itemDetailDialogPresenter;

  // True when neither the item menu nor the item detail dialog is showing, nor any other layer
  // that the Back key would close.
  bool CanDrop() const;
};

}  // namespace zabo
