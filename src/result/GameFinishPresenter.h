#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace zabo {

// The panel that opens when a game is over.
class GameFinishPresenter : public Component {
  ZABO_COMPONENT(GameFinishPresenter)
 public:
  Ref<SceneObject> panel;  // scene link

  void Open() {
    if (panel) panel->SetActive(true);
  }
  bool IsShow() const { return panel && panel->ActiveSelf(); }
};

}  // namespace zabo
