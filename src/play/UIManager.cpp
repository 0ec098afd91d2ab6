#include "play/UIManager.h"

#include "app/BackStack.h"

#include "items/ItemDetailDialogPresenter.h"
#include "items/ItemMenuPresenter.h"

namespace zabo {

bool UIManager::CanDrop() const {
  const bool menuShown = _itemMenuPresenter && _itemMenuPresenter->IsShow();
  const bool dialogShown = _itemDetailDialogPresenter && _itemDetailDialogPresenter->IsShow();
  // Any other panel or dialog in front of the field (a question, a message) holds the drop too.
  const BackStack* layers = BackStack::Instance();
  return !menuShown && !dialogShown && !(layers && layers->OverlayOpen());
}

}  // namespace zabo
