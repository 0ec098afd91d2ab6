/*
 * Wires the title's buttons to their handlers once, at creation; a press then shows the linked
 * menu or loads a scene by name.
 */
#include "app/TitlePresenter.h"

#include "app/MenuDialog.h"
#include "app/TitleView.h"
#include "platform/engine/Engine.h"

namespace zabo {

void TitlePresenter::SetEvents() {
  if (!_view) return;
  // The click handlers hold this Ref and test it at each click, so a click after the presenter is
  // gone calls nothing. A button the view lacks is simply not wired.
  Ref<TitlePresenter> self(this);
  auto on = [self](void (TitlePresenter::*handler)()) {
    return [self, handler] {
      if (self) (self.Get()->*handler)();
    };
  };
  if (Button* b = _view->StartButton()) b->OnClick().Add(on(&TitlePresenter::OnStartButtonClicked));
  if (Button* b = _view->ShopButton()) b->OnClick().Add(on(&TitlePresenter::OnShopButtonClicked));
  if (Button* b = _view->CollectionButton())
    b->OnClick().Add(on(&TitlePresenter::OnCollectionButtonClicked));
}

void TitlePresenter::OnStartButtonClicked() {
  if (_menuDialog) _menuDialog->Show();
}

void TitlePresenter::OnShopButtonClicked() {
  GetEngine().LoadScene("Shop");
}

void TitlePresenter::OnCollectionButtonClicked() {
  GetEngine().LoadScene("Collection");
}

}  // namespace zabo
