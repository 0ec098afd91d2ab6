/*
 * Links the menu's buttons to the detail dialog once, at creation, and fills the slots from the
 * inventory and the usage record on demand. Slot index i stands for item id i + 1 throughout.
 * Show() refreshes the slots after switching the view on, and an item use announced by the dialog
 * refreshes them again. Opening the dialog in either form hides the menu. A step whose link or
 * list entry is missing does nothing.
 */
#include "items/ItemMenuPresenter.h"

#include <string>

#include "items/ItemDetailDialogPresenter.h"
#include "items/ItemMenuView.h"
#include "items/ItemUsageInformation.h"
#include "items/ItemUser.h"
#include "items/Player.h"
#include "platform/engine/SceneObject.h"

namespace zabo {
namespace {

// The entry of a slot list, or none when the scene gave the list fewer entries.
template <class T>
T* Slot(const std::vector<Ref<T>>& list, int i) {
  return i < static_cast<int>(list.size()) ? list[i].Get() : nullptr;
}

}  // namespace

void ItemMenuPresenter::OnCreate() {
  // The handlers hold a Ref and test it, so a call that comes after the presenter is gone does
  // nothing.
  Ref<ItemMenuPresenter> self(this);
  if (_itemDialogPresenter)
    _itemUseSubscription = _itemDialogPresenter->ObservableItemUse().Subscribe([self](const int&) {
      if (self) self->UpdateView();
    });
  if (!_view) return;
  if (Button* close = _view->CloseButton())
    close->OnClick().Add([self] {
      if (self) self->Hide();
    });
  for (int i = 0; i < kSlotCount; ++i)
    if (Button* button = Slot(_view->Buttons(), i)) {
      // itemId is fixed when the handler is made: slot 0 passes 1 and slot 3 passes 4, whatever i
      // becomes.
      button->OnClick().Add([self, itemId = i + 1] {
        if (self) self->ShowDetail(itemId);
      });
      button->OnRefused().Add([self, itemId = i + 1] {
        if (self) self->ShowUnusableDetail(itemId);
      });
    }
}

void ItemMenuPresenter::Show() {
  if (_view) _view->Object().SetActive(true);
  UpdateView();
}

bool ItemMenuPresenter::IsShow() const {
  return _view && _view->Object().ActiveSelf();
}

void ItemMenuPresenter::Hide() {
  if (_view) _view->Object().SetActive(false);
}

void ItemMenuPresenter::ShowDetail(int itemID) {
  if (_itemDialogPresenter) _itemDialogPresenter->Show(itemID);
  Hide();
}

void ItemMenuPresenter::ShowUnusableDetail(int itemID) {
  if (!_itemDialogPresenter) return;
  const char* reason = "ItemFieldEmpty";  // the one use that waits for the field: Shichimi's
  // The count comes first: an item with none left that was also used this game gives ItemNoneHeld,
  // not ItemUsedThisGame.
  if (_player && _player->GetItemCount(itemID) < 1)
    reason = "ItemNoneHeld";
  else if (_itemUsageInformation && !_itemUsageInformation->CanUsage(itemID))
    reason = "ItemUsedThisGame";
  _itemDialogPresenter->ShowUnusable(itemID, reason);
  Hide();
}

void ItemMenuPresenter::UpdateView() {
  for (int i = 0; i < kSlotCount; ++i) {
    UpdateItemCount(i);
    UpdateItemUsage(i);
    UpdateButtonState(i);
  }
}

void ItemMenuPresenter::UpdateItemCount(int i) {
  if (!_view || !_player) return;
  if (Text* count = Slot(_view->ItemCountTexts(), i))
    count->Value("x" + std::to_string(_player->GetItemCount(i + 1)));
}

void ItemMenuPresenter::UpdateItemUsage(int i) {
  if (!_view || !_itemUsageInformation) return;
  Image* mark = Slot(_view->ItemUsageImages(), i);
  if (!mark) return;
  // The mark ignores the count: a Karashi not yet used this game, with 0 held, shows no mark
  // though its button is off.
  const bool unusable =
      !_itemUsageInformation->CanUsage(i + 1) || !(_itemUser && _itemUser->CanUseItem(i + 1));
  mark->Object().SetActive(unusable);
}

void ItemMenuPresenter::UpdateButtonState(int i) {
  if (!_view || !_player) return;
  Button* button = Slot(_view->Buttons(), i);
  if (!button) return;
  if (_player->GetItemCount(i + 1) >= 1 && _itemUser && _itemUser->CanUseItem(i + 1)) {
    button->Enabled(true);
    button->Interactable(true);
  } else {
    // Only Interactable is taken away, not Enabled, so a tap can still reach OnRefused and open
    // the dialog with the reason.
    button->Interactable(false);
  }
}

void ItemMenuPresenter::Inject(Container& container) {
  container.Call(*this, &ItemMenuPresenter::Construct);
}

}  // namespace zabo
