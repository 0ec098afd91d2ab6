/*
 * Fills one reusable dialog from the item catalogue and remembers the shown item's id for the OK
 * button. Show sets the texts, picture and id, then activates the view; OnOk passes that id to the
 * ItemUser and publishes it on success. The buttons are wired once at creation, so the handlers
 * act on whichever item was shown last.
 */
#include "items/ItemDetailDialogPresenter.h"

#include <string>

#include "app/TermText.h"
#include "items/ItemDetailDialogView.h"
#include "items/ItemMaster.h"
#include "items/ItemUser.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/Sprite.h"

namespace zabo {

void ItemDetailDialogPresenter::OnCreate() {
  if (!_itemDetailDialogView) return;
  Ref<ItemDetailDialogPresenter> self(this);
  if (Button* close = _itemDetailDialogView->CloseButton())
    close->OnClick().Add([self] {
      if (self) self->Hide();
    });
  if (Button* ok = _itemDetailDialogView->OkButton())
    ok->OnClick().Add([self] {
      if (self) self->OnOk();
    });
}

void ItemDetailDialogPresenter::Show(int itemId) {
  // A catalogue that was never injected is treated like an unknown id: logged, with nothing in the
  // dialog changed.
  const auto record = _itemMaster ? _itemMaster->GetItem(itemId) : std::nullopt;
  if (!record) {
    Log::Error("ItemDetailDialogPresenter.Show: the item catalogue has no item " +
               std::to_string(itemId));
    return;
  }
  if (!_itemDetailDialogView) return;
  ItemDetailDialogView& view = *_itemDetailDialogView;
  if (Text* caption = view.CaptionText()) caption->Value(TermText(GetEngine(), record->name));
  if (Text* detail = view.DetailText()) detail->Value(TermText(GetEngine(), record->detail));
  if (Image* icon = view.ItemImage()) {
    const std::string path = "Textures/Items/" + record->fileName;
    SpritePtr sprite = GetEngine().GetResources().Load<Sprite>(path);
    // Without its picture the image would be a blank box; leave it out instead.
    if (!sprite)
      Log::Error("ItemDetailDialogPresenter.Show: item " + std::to_string(itemId) +
                 " has no picture at " + path);
    icon->Sprite(sprite);
    // Set both ways because the image is reused: an item with a picture turns it back on after one
    // without.
    icon->Enabled(sprite != nullptr);
  }
  _itemId = itemId;
  // Clears what an earlier ShowUnusable left behind, before the view becomes visible.
  SetUsable(true, "");
  view.Object().SetActive(true);
}

// Show always ends with OK enabled, so the button has to be turned off after it, not before.
void ItemDetailDialogPresenter::ShowUnusable(int itemId, const std::string& reasonTerm) {
  Show(itemId);
  if (IsShow()) SetUsable(false, reasonTerm);
}

// Keeps button and hint in step: the hint is visible exactly when OK is disabled, and is emptied
// when it is enabled.
void ItemDetailDialogPresenter::SetUsable(bool usable, const std::string& reasonTerm) {
  if (!_itemDetailDialogView) return;
  if (Button* ok = _itemDetailDialogView->OkButton()) ok->Interactable(usable);
  if (Text* hint = _itemDetailDialogView->HintText()) {
    hint->Value(usable ? "" : TermText(GetEngine(), reasonTerm));
    hint->Object().SetActive(!usable);
  }
}

bool ItemDetailDialogPresenter::IsShow() const {
  return _itemDetailDialogView && _itemDetailDialogView->Object().ActiveSelf();
}

void ItemDetailDialogPresenter::Hide() {
  if (_itemDetailDialogView) _itemDetailDialogView->Object().SetActive(false);
}

// Subscribers hear of the item only if UseItem succeeded, and they run before the dialog is
// hidden. A failed use, or a missing ItemUser, still closes the dialog.
void ItemDetailDialogPresenter::OnOk() {
  const bool ok = _itemUser && _itemUser->UseItem(_itemId);
  if (ok) _itemUseSubject.OnNext(_itemId);
  Hide();
}

void ItemDetailDialogPresenter::Inject(Container& container) {
  container.Call(*this, &ItemDetailDialogPresenter::Construct);
}

}  // namespace zabo
