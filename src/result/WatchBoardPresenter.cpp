/*
 * Swaps the result screen for a view of the field and back; the back button shows the result
 * through Reopen, which does not compare or store the score again.
 */
#include "result/WatchBoardPresenter.h"
#include "platform/engine/SceneObject.h"

#include "platform/engine/Engine.h"
#include "result/ResultPresenter.h"
#include "result/WatchBoardView.h"

namespace zabo {

void WatchBoardPresenter::OnCreate() {
  if (!_watchBoardView || !_watchBoardView->BackResultButton()) return;
  Ref<WatchBoardPresenter> self(this);
  _watchBoardView->BackResultButton()->OnClick().Add([self] {
    if (!self) return;
    if (self->_resultPresenter) self->_resultPresenter->Reopen();
    self->Hide();
  });
}

void WatchBoardPresenter::Show() {
  // Hide leaves the scale at 0, so the field does not move on once the result screen is back.
  GetEngine().TimeScale(0);
  if (_watchBoardView) _watchBoardView->Object().SetActive(true);
}

void WatchBoardPresenter::Hide() {
  if (_watchBoardView) _watchBoardView->Object().SetActive(false);
}

bool WatchBoardPresenter::IsShow() const {
  return _watchBoardView && _watchBoardView->Object().ActiveSelf();
}

}  // namespace zabo
