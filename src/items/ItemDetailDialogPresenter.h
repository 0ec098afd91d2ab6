#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace zabo {

class ItemDetailDialogPresenter : public Component {
  ZABO_COMPONENT(ItemDetailDialogPresenter)
 public:
  Ref<SceneObject> panel;  // scene link: the panel this presenter shows and hides

  bool IsShow() const { return panel && panel->ActiveSelf(); }
};

}  // namespace zabo
