/*
 * Leads from the end of a game to the result screen, with an interstitial in between if one is
 * loaded. OK runs OnFinish, which records where to go in _state before the ad starts; the ad's
 * close event then runs OnInterstitialClosed, which reads that state. The panel hides itself on
 * both paths.
 */
#include "result/GameFinishPresenter.h"
#include "platform/engine/SceneObject.h"

#include <stdexcept>
#include <string>

#include "ads/AdMobInterstitial.h"
#include "audio/SoundManager.h"
#include "result/GameFinishView.h"
#include "result/ResultPresenter.h"

namespace zabo {

void GameFinishPresenter::OnCreate() {
  _state = State::Default;
  Ref<GameFinishPresenter> self(this);
  if (_view && _view->OkButton())
    _view->OkButton()->OnClick().Add([self] {
      if (self) self->OnFinish();
    });
}

void GameFinishPresenter::Open() {
  if (_view) _view->Object().SetActive(true);
  OnOpened.Raise();
}

void GameFinishPresenter::Close() {
  if (_view) _view->Object().SetActive(false);
}

bool GameFinishPresenter::IsShow() const {
  return _view && _view->Object().ActiveSelf();
}

void GameFinishPresenter::OnFinish() {
  _state = State::BackTitle;
  if (_adMobInterstitial && _adMobInterstitial->IsLoaded()) {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBGM();
    Ref<GameFinishPresenter> self(this);
    // Subscribed before Show, so the close event cannot come before its handler.
    closeSubscription_ = _adMobInterstitial->OnAdClose.Add([self] {
      if (self) self->OnInterstitialClosed();
    });
    _adMobInterstitial->Show();
  } else if (_resultPresenter) {
    _resultPresenter->Open();
  }
  Close();
}

void GameFinishPresenter::OnInterstitialClosed() {
  // Dropped first: the handler serves one ad, and a later close must not open the result screen
  // again.
  if (_adMobInterstitial) _adMobInterstitial->OnAdClose.Remove(closeSubscription_);
  switch (_state) {
    case State::Default:
      return;
    case State::BackTitle:
      if (_resultPresenter) _resultPresenter->Open();
      return;
  }
  throw std::out_of_range("GameFinishPresenter.State out of range: " +
                          std::to_string(static_cast<int>(_state)));
}

}  // namespace zabo
