#pragma once

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Container.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace zabo {

class ItemUsageInformation;
class MainManager;
class Player;

// Applies items to the play field: Karashi changes the next piece, Shichimi removes a random
// piece, Miso and Yuzu only spend the unit. Each item is used at most once a game.
class ItemUser : public Component {
  ZABO_COMPONENT(ItemUser)
 public:
  Ref<MainManager> _mainManager;  // scene link: the play field

  void Construct(Player& player, ItemUsageInformation& itemUsageInformation) {
    _player = &player;
    _itemUsageInformation = &itemUsageInformation;
  }
  void Inject(Container& container) override;

  // Applies the item and spends one unit. False (and an information line in the log) when the
  // inventory has no entry for it. Checks neither the count nor the once-a-game limit: the item
  // menu offers only items that CanUseItem allows and that are held.
  // Throws std::out_of_range for an id that is no item kind.
  bool UseItem(int itemId);
  // Whether the item may be used now; ignores the inventory count.
  // Throws std::out_of_range for an id that is no item kind.
  bool CanUseItem(int itemId);

  // For the effects that show what an item did: the kind and place of the fruit Shichimi took
  // off the field, and Karashi's change of the next fruit.
  Event<int, Vec3> OnPieceRemoved;
  Event<> OnNextChanged;

 private:
  void UseChangeNextItem();
  void UseDeleteRandomBread();

  Player* _player = nullptr;
  ItemUsageInformation* _itemUsageInformation = nullptr;
};

}  // namespace zabo
