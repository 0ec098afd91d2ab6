#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace zabo {

class MainManager;
class ResultView;
class RewardDialogPresenter;
class WatchBoardPresenter;

// The result screen: the final score and the best of the mode, a new best stored once and
// marked as such.
class ResultPresenter : public Component {
  ZABO_COMPONENT(ResultPresenter)
 public:
  Ref<WatchBoardPresenter> _watchBoardPresenter;
  Ref<ResultView> _view;
  Ref<MainManager> _mainManager;
  Ref<RewardDialogPresenter> _rewardDialogPresenter;

  // Raised each time Open() shows the screen for a finished game (not on Reopen).
  Event<> OnOpened;

  void Open();
  void Reopen();
  void Close();
  void ShowWatchBoard();
  bool IsShow() const;

 protected:
  void OnCreate() override;

 private:
  void ShowNewBest(bool newBest);
};

}  // namespace zabo
