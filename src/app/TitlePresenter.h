#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class MenuDialog;
class TitleView;

// The title screen: start opens the mode menu, the store and collection buttons change scene.
class TitlePresenter : public Component {
  ZABO_COMPONENT(TitlePresenter)
 public:
  Ref<TitleView> _view;
  Ref<MenuDialog> _menuDialog;

  void OnStartButtonClicked();
  void OnShopButtonClicked();
  void OnCollectionButtonClicked();

 protected:
  void OnCreate() override { SetEvents(); }

 private:
  void SetEvents();
};

}  // namespace zabo
