#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class ResultPresenter;
class WatchBoardView;

// Lets the player look at the frozen field in place of the result screen.
class WatchBoardPresenter : public Component {
  ZABO_COMPONENT(WatchBoardPresenter)
 public:
  Ref<WatchBoardView> _watchBoardView;
  Ref<ResultPresenter> _resultPresenter;

  void Show();
  void Hide();
  bool IsShow() const;

 protected:
  void OnCreate() override;
};

}  // namespace zabo
