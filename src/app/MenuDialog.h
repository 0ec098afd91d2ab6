#pragma once

#include "app/GameSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Container.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace zabo {

class BackdropTap;
class Button;

// The mode menu: Normal or Item, then the play scene. The player who changes their mind closes
// it by its close button, a tap outside it, or Back (its layer presses the close button).
class MenuDialog : public Component {
  ZABO_COMPONENT(MenuDialog)
 public:
  Ref<Button> _normalModeButton;
  Ref<Button> _itemModeButton;
  Ref<Button> _closeButton;       // may be none
  Ref<BackdropTap> _backdropTap;  // may be none

  void Construct(GameSettings& gameSettings) { _gameSettings = &gameSettings; }
  void Inject(Container& c) override { c.Call(*this, &MenuDialog::Construct); }
  void RemapLinks(const ObjectRemap& remap) override;

  void Show() { Object().SetActive(true); }
  bool IsShow() const { return Object().ActiveSelf(); }
  void Close() { Object().SetActive(false); }
  void OnNormalModeButtonClicked() { GoNextScene(GameSettings::GameMode::Normal); }
  void OnItemModeButtonClicked() { GoNextScene(GameSettings::GameMode::Item); }

 protected:
  void OnCreate() override;

 private:
  void GoNextScene(GameSettings::GameMode gameMode);
  GameSettings* _gameSettings = nullptr;
};

}  // namespace zabo
