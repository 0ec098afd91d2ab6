#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class Button;
class StorePresenter;

// The store's panel for testers: coins and diamonds by the thousand, the shop level by one. The
// save store decides the bounds: money may go below zero, the level stays within 0 and the top.
class ShopDebugMenu : public Component {
  ZABO_COMPONENT(ShopDebugMenu)
 public:
  static constexpr int kStep = 1000;

  // Scene links.
  Ref<Button> _addMoneyButton;
  Ref<Button> _minusMoneyButton;
  Ref<Button> _levelUpButton;
  Ref<Button> _levelDownButton;
  Ref<Button> _addDiamondButton;
  Ref<Button> _minusDiamondButton;
  Ref<Button> _closeButton;
  Ref<StorePresenter> collectionHeaderPresenter;  // its header shows each change

  void Show();
  void Hide();

 protected:
  void OnStart() override;
};

}  // namespace zabo
