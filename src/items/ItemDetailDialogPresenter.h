#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Container.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subject.h"

namespace zabo {

class ItemDetailDialogView;
class ItemMaster;
class ItemUser;

// The dialog that shows one item's name, description and icon. Its OK button uses the item and
// publishes the id of an item used; its close button only dismisses it. Opened for an item that
// cannot be used now, it still tells what the item is, with its OK button pale and a line that
// says why.
class ItemDetailDialogPresenter : public Component {
  ZABO_COMPONENT(ItemDetailDialogPresenter)
 public:
  ItemDetailDialogPresenter() = default;
  // A copy has subscribers of its own.
  ItemDetailDialogPresenter(const ItemDetailDialogPresenter& other)
      : Component(other),
        _itemDetailDialogView(other._itemDetailDialogView),
        _itemUser(other._itemUser) {}

  // Scene links.
  Ref<ItemDetailDialogView> _itemDetailDialogView;
  Ref<ItemUser> _itemUser;

  void Construct(ItemMaster& itemMaster) { _itemMaster = &itemMaster; }
  void Inject(Container& container) override;

  // Fills the dialog from the catalogue's record of the item and shows it. An id the catalogue
  // lacks is logged as an error and the dialog stays hidden.
  void Show(int itemId);
  // Show, with the use turned off and the translation of `reasonTerm` under the description.
  void ShowUnusable(int itemId, const std::string& reasonTerm);
  bool IsShow() const;
  // The ids of items used from this dialog, delivered synchronously inside the OK handler.
  Observable<int> ObservableItemUse() { return _itemUseSubject.AsObservable(); }

 protected:
  void OnCreate() override;

 private:
  void Hide();
  void OnOk();
  // The OK button live or pale, and the line under the description with it.
  void SetUsable(bool usable, const std::string& reasonTerm);

  int _itemId = 0;
  ItemMaster* _itemMaster = nullptr;
  Subject<int> _itemUseSubject;
};

}  // namespace zabo
