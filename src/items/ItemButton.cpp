/*
 * Sets the button's visibility from the game mode at creation and makes a click show the item
 * menu. The mode is read just once, so Construct must have run before OnCreate for it to count.
 */
#include "items/ItemButton.h"

#include "app/GameSettings.h"
#include "items/ItemMenuPresenter.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"

namespace zabo {

void ItemButton::OnCreate() {
  if (!_itemButton) return;
  // Without settings, the button keeps the state the scene gave it.
  if (_gameSettings) {
    switch (_gameSettings->_GameMode()) {
      case GameSettings::GameMode::Item:
        _itemButton->Object().SetActive(true);
        break;
      case GameSettings::GameMode::Normal:
        _itemButton->Object().SetActive(false);
        break;
      default:
        break;  // a mode of the future: leave the button as the scene made it
    }
  }
  Ref<ItemMenuPresenter> menu = _itemMenuPresenter;
  _itemButton->OnClick().Add([menu] {
    if (menu) menu->Show();
  });
}

void ItemButton::Inject(Container& container) {
  container.Call(*this, &ItemButton::Construct);
}

}  // namespace zabo
