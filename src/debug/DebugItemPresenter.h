#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Container.h"
#include "platform/engine/Ref.h"

namespace zabo {

class DebugItemView;
class Player;

// The panel for testers that adds one of each of the first three items to the inventory.
class DebugItemPresenter : public Component {
  ZABO_COMPONENT(DebugItemPresenter)
 public:
  static constexpr int kItemIds[] = {1, 2, 3};

  Ref<DebugItemView> _view;  // scene link

  void Construct(Player& player) { _player = &player; }
  void Inject(Container& container) override;

  void Show();

 protected:
  void OnCreate() override;

 private:
  void Hide();

  Player* _player = nullptr;
};

}  // namespace zabo
