/*
 * Finds the next button on the way to spending an item by checking the detail dialog first, then
 * the menu, then the item button of the play field. Two flags carry the progress between calls:
 * one ends the errand until GameStarted clears it, the other remembers that the item button was
 * used.
 */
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
    // Set while the dialog is still up, so closing it does not lead back to the item button.
    // Dialog and menu are looked at before this flag is tested, so they can still be closed
    // afterwards.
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
  Button* open = MenuButton(engine);
  if (!open || !open->Object().ActiveInHierarchy() || !open->Interactable()) return nullptr;
  return open;
}

bool BotItemUser::ShouldPress(Engine& engine, const Button& button) {
  if (&button != MenuButton(engine)) return true;
  // A second time would open the menu on the same refused pick again, and so on for good.
  if (opened_) {
    done_ = true;
    return false;
  }
  opened_ = true;
  return true;
}

Button* BotItemUser::MenuButton(Engine& engine) {
  auto* itemButton = engine.FindObjectOfType<ItemButton>();
  return itemButton ? itemButton->_itemButton.Get() : nullptr;
}

}  // namespace zabo
