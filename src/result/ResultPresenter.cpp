/*
 * Compares the final score with the stored best, shows both and hands the player on. OK opens the
 * reward dialog and the other button the watch board, which comes back through Reopen. Reopen only
 * shows the panel: a second Open would find the score equal to the best just stored and hide the
 * mark.
 */
#include "result/ResultPresenter.h"

#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "play/MainManager.h"
#include "play/RecordManager.h"
#include "result/ResultView.h"
#include "result/RewardDialogPresenter.h"
#include "result/WatchBoardPresenter.h"

namespace zabo {

void ResultPresenter::OnCreate() {
  if (!_view) return;
  Ref<ResultPresenter> self(this);
  if (Button* ok = _view->OkButton())
    ok->OnClick().Add([self] {
      if (!self) return;
      if (self->_rewardDialogPresenter) self->_rewardDialogPresenter->Open();
      self->Close();
    });
  if (Button* board = _view->WatchBoardButton())
    board->OnClick().Add([self] {
      if (self) self->ShowWatchBoard();
    });
}

void ResultPresenter::Open() {
  // Without a keeper the best counts as 0, so a positive score is marked as new but stored
  // nowhere.
  RecordManager* keeper = RecordManager::Instance();
  int best = keeper ? keeper->LoadBestScore() : 0;
  const int score = _mainManager ? _mainManager->GetScore() : 0;
  const bool newBest = score > best;  // an equal score stores nothing
  // A score of 1500 over a best of 1200 is saved, and both texts then read 1500.
  if (newBest) {
    if (keeper) keeper->SaveBestScore(score);
    best = score;
  }
  ShowNewBest(newBest);
  if (_view && _view->ScoreText()) _view->ScoreText()->Value(std::to_string(score));
  if (_view && _view->BestScoreText()) _view->BestScoreText()->Value(std::to_string(best));
  Reopen();
  OnOpened.Raise();
}

void ResultPresenter::ShowNewBest(bool newBest) {
  SceneObject* mark = _view ? _view->NewBestMark() : nullptr;
  if (!mark) return;
  // A pop still running from an earlier opening would keep changing the scale set below.
  Tweens::Of(GetEngine()).Kill(*mark);
  mark->SetActive(newBest);
  if (!newBest) return;
  // It pops in just after the screen: on real time, since the game's time stands still now.
  mark->LocalScale({0.2f, 0.2f, 1});
  Tweens::Scale(*mark, {1, 1, 1}, 0.5f).Delay(0.15f).SetEase(Ease::OutBack).Unscaled();
}

void ResultPresenter::Reopen() {
  if (_view) _view->Object().SetActive(true);
}

void ResultPresenter::Close() {
  if (_view) _view->Object().SetActive(false);
}

bool ResultPresenter::IsShow() const {
  return _view && _view->Object().ActiveSelf();
}

void ResultPresenter::ShowWatchBoard() {
  if (_watchBoardPresenter) _watchBoardPresenter->Show();
  Close();
}

}  // namespace zabo
