#include "app/MenuDialog.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"

namespace zabo {

void MenuDialog::OnCreate() {
  Ref<MenuDialog> self(this);
  if (_normalModeButton)
    _normalModeButton->OnClick().Add([self] {
      if (self) self->OnNormalModeButtonClicked();
    });
  if (_itemModeButton)
    _itemModeButton->OnClick().Add([self] {
      if (self) self->OnItemModeButtonClicked();
    });
}

void MenuDialog::GoNextScene(GameSettings::GameMode gameMode) {
  if (_gameSettings) _gameSettings->_GameMode(gameMode);
  GetEngine().LoadScene("MainScene");
}

}  // namespace zabo
