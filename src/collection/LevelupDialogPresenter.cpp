/*
 * Shows the fruit of the shop level that the save holds when Open is called, so the level has to
 * be raised before that. Open and Close switch the view's object on and off, and IsShow reads that
 * same state.
 */
#include "collection/LevelupDialogPresenter.h"

#include "collection/LevelupDialogView.h"
#include "platform/engine/SceneObject.h"
#include "save/SaveDataManager.h"

namespace zabo {

void LevelupDialogPresenter::OnCreate() {
  if (!_view || !_view->OkButton()) return;
  Ref<LevelupDialogPresenter> self(this);
  _view->OkButton()->OnClick().Add([self] {
    if (self) self->Close();
  });
}

void LevelupDialogPresenter::Open() {
  if (!_view) return;
  if (SaveDataManager* save = SaveDataManager::Instance()) _view->ShowFruit(save->GetShopLevel());
  _view->Object().SetActive(true);
}

void LevelupDialogPresenter::Close() {
  if (_view) _view->Object().SetActive(false);
}

bool LevelupDialogPresenter::IsShow() const {
  return _view && _view->Object().ActiveSelf();
}

}  // namespace zabo
