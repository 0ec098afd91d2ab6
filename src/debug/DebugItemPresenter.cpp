/*
 * Wires the panel's two buttons at creation: one adds items to the injected Player, the other
 * hides the panel's own object.
 */
#include "debug/DebugItemPresenter.h"

#include "debug/DebugItemView.h"
#include "items/Player.h"
#include "platform/engine/SceneObject.h"

namespace zabo {

void DebugItemPresenter::Inject(Container& container) {
  container.Call(*this, &DebugItemPresenter::Construct);
}

void DebugItemPresenter::OnCreate() {
  if (!_view) return;
  Ref<DebugItemPresenter> self(this);
  if (Button* add = _view->AddItemButton())
    add->OnClick().Add([self] {
      // The player is read at click time, so a click before Construct has run does nothing.
      if (!self || !self->_player) return;
      for (const int itemId : kItemIds) self->_player->AddItem(itemId, 1);
    });
  if (Button* close = _view->CloseButton())
    close->OnClick().Add([self] {
      if (self) self->Hide();
    });
}

void DebugItemPresenter::Show() {
  Object().SetActive(true);
}

void DebugItemPresenter::Hide() {
  Object().SetActive(false);
}

}  // namespace zabo
