#include "play/UIManager.h"

#include "items/ItemDetailDialogPresenter.h"
#include "items/ItemMenuPresenter.h"

namespace zabo {

bool UIManager::CanDrop() const {
  const bool menuShown = _itemMenuPresenter && _itemMenuPresenter->IsShow();
  const bool dialogShown = _itemDetailDialogPresenter && _itemDetailDialogPresenter->IsShow();
  return !menuShown && !dialogShown;
}

}  // namespace zabo
