#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace zabo {

class MainManager;
class RewardDialogView;

// The last overlay of a game: pays the coin bonuses when it opens, and its OK goes back to the
// title.
class RewardDialogPresenter : public Component {
  ZABO_COMPONENT(RewardDialogPresenter)
 public:
  Ref<RewardDialogView> _view;
  Ref<MainManager> _mainManager;
  // Raised when the bonuses have been paid, with the coins paid (the coin sound).
  Event<int> OnPaid;

  void Open();
  void Close();
  bool IsShow() const;

 protected:
  void OnCreate() override;
};

}  // namespace zabo
