#include "bot/BotItemUser.h"

#include "items/ItemButton.h"
#include "items/ItemDetailDialogPresenter.h"
#include "items/ItemDetailDialogView.h"
#include "items/ItemMenuPresenter.h"
#include "items/ItemMenuView.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"

namespace zabo {

Button* BotItemUser::Next(Engine& engine) {
  if (auto* dialog = engine.FindObjectOfType<ItemDetailDialogPresenter>();
      dialog && dialog->IsShow() && dialog->_itemDetailDialogView) {
    done_ = true;
    Button* use = dialog->_itemDetailDialogView->OkButton();
    return use && use->Interactable() ? use : dialog->_itemDetailDialogView->CloseButton();
  }
  if (auto* menu = engine.FindObjectOfType<ItemMenuPresenter>();
      menu && menu->IsShow() && menu->_view) {
    for (const Ref<Button>& slot : menu->_view->Buttons())
      if (slot && slot->Interactable()) return slot.Get();
    done_ = true;
    return menu->_view->CloseButton();
  }
  if (done_) return nullptr;
  auto* itemButton = engine.FindObjectOfType<ItemButton>();
  Button* open = itemButton ? itemButton->_itemButton.Get() : nullptr;
  if (!open || !open->Object().ActiveInHierarchy() || !open->Interactable()) return nullptr;
  return open;
}

}  // namespace zabo
