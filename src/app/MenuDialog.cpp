/*
 * Wires the mode menu's buttons and carries the chosen mode into the play scene. Each handler
 * holds a Ref and tests it, so a press after the menu is gone does nothing.
 */
#include "app/MenuDialog.h"

#include "platform/engine/Engine.h"
#include "platform/ui/BackdropTap.h"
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
  if (_closeButton)
    _closeButton->OnClick().Add([self] {
      if (self) self->Close();
    });
  if (_backdropTap)
    _backdropTap->OnTap().Add([self] {
      if (self) self->Close();
    });
}

void MenuDialog::RemapLinks(const ObjectRemap& remap) {
  remap.Remap(_normalModeButton);
  remap.Remap(_itemModeButton);
  remap.Remap(_closeButton);
  remap.Remap(_backdropTap);
}

void MenuDialog::GoNextScene(GameSettings::GameMode gameMode) {
  // The mode is stored before the scene is loaded, so it is already set when the play scene reads
  // it. Without settings the scene loads all the same.
  if (_gameSettings) _gameSettings->_GameMode(gameMode);
  GetEngine().LoadScene("MainScene");
}

}  // namespace zabo
