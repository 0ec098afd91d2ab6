#pragma once

#include "app/GameSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Container.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace zabo {

class Button;

// The mode menu: Normal or Item, then the play scene. It has no cancel button: once open, the
// player leaves it by choosing, or by Back (its layer's, which hides it).
class MenuDialog : public Component {
  ZABO_COMPONENT(MenuDialog)
 public:
  Ref<Button> _normalModeButton;
  Ref<Button> _itemModeButton;

  void Construct(GameSettings& gameSettings) { _gameSettings = &gameSettings; }
  void Inject(Container& c) override { c.Call(*this, &MenuDialog::Construct); }

  void Show() { Object().SetActive(true); }
  bool IsShow() const { return Object().ActiveSelf(); }
  void OnNormalModeButtonClicked() { GoNextScene(GameSettings::GameMode::Normal); }
  void OnItemModeButtonClicked() { GoNextScene(GameSettings::GameMode::Item); }

 protected:
  void OnCreate() override;

 private:
  void GoNextScene(GameSettings::GameMode gameMode);
  GameSettings* _gameSettings = nullptr;
};

}  // namespace zabo
