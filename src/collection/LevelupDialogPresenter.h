#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class LevelupDialogView;

// Opens the level-up dialog on the fruit of the level just reached; OK only closes it.
class LevelupDialogPresenter : public Component {
  ZABO_COMPONENT(LevelupDialogPresenter)
 public:
  Ref<LevelupDialogView> _view;

  void Open();
  void Close();
  bool IsShow() const;

 protected:
  void OnCreate() override;
};

}  // namespace zabo
