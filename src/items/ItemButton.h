#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Container.h"
#include "platform/engine/Ref.h"

namespace zabo {

class Button;
class GameSettings;
class ItemMenuPresenter;

// The play scene's button that opens the item menu; shown in Item mode only.
class ItemButton : public Component {
  ZABO_COMPONENT(ItemButton)
 public:
  // Scene links.
  Ref<Button> _itemButton;
  Ref<ItemMenuPresenter> _itemMenuPresenter;

  void Construct(GameSettings& gameSettings) { _gameSettings = &gameSettings; }
  void Inject(Container& container) override;

 protected:
  void OnCreate() override;

 private:
  GameSettings* _gameSettings = nullptr;
};

}  // namespace zabo
