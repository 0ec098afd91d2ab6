#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Container.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subject.h"

namespace zabo {

class ItemDetailDialogPresenter;
class ItemMenuView;
class ItemUsageInformation;
class ItemUser;
class Player;

// The item menu: four slots, one per item id 1 to 4, each with the count held, a mark when the
// item cannot be used now and a button that opens the item's detail dialog. A slot that cannot be
// used now is pale; a tap on it opens the dialog all the same, with the use turned off and the
// reason, so that the player learns what the item is and where to get it. The slots are brought
// up to date when the menu is shown and after each use, not while it stays open.
class ItemMenuPresenter : public Component {
  ZABO_COMPONENT(ItemMenuPresenter)
 public:
  static constexpr int kSlotCount = 4;

  ItemMenuPresenter() = default;
  // A copy subscribes for itself when it is created.
  ItemMenuPresenter(const ItemMenuPresenter& other)
      : Component(other),
        _view(other._view),
        _itemDialogPresenter(other._itemDialogPresenter),
        _itemUser(other._itemUser) {}

  // Scene links.
  Ref<ItemMenuView> _view;
  Ref<ItemDetailDialogPresenter> _itemDialogPresenter;
  Ref<ItemUser> _itemUser;

  void Construct(Player& player, ItemUsageInformation& itemUsageInformation) {
    _player = &player;
    _itemUsageInformation = &itemUsageInformation;
  }
  void Inject(Container& container) override;

  void Show();
  bool IsShow() const;

 protected:
  void OnCreate() override;

 private:
  void Hide();
  void ShowDetail(int itemID);
  // The dialog of an item that cannot be used now, with the reason.
  void ShowUnusableDetail(int itemID);
  void UpdateView();
  void UpdateItemCount(int i);
  void UpdateItemUsage(int i);
  void UpdateButtonState(int i);

  Player* _player = nullptr;
  ItemUsageInformation* _itemUsageInformation = nullptr;
  Subscription _itemUseSubscription;
};

}  // namespace zabo
