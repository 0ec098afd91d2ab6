/*
 * Runs the store screen: injection fetches the save data, then OnStart wires the buttons, the coin
 * event and the video events before it shows the screen and has the view build its list. Injection
 * must come before OnStart, because the coin handler is added only if the save data is already
 * there. A rewarded video is paid here, not in the panel that starts it.
 */
#include "store/StorePresenter.h"

#include "ads/AdMobRewardVideo.h"
#include "app/GameConstants.h"
#include "audio/SoundManager.h"
#include "platform/Log.h"
#include "platform/engine/SceneObject.h"
#include "save/SaveDataManager.h"
#include "store/AdditionalPointPresenter.h"
#include "store/StoreView.h"

namespace zabo {

void StorePresenter::Construct() {
  _saveDataManager = SaveDataManager::Instance();
}

void StorePresenter::Inject(Container& container) {
  container.Call(*this, &StorePresenter::Construct);
}

void StorePresenter::OnStart() {
  SetEvents();
  Show();
}

void StorePresenter::OnDestroy() {
  // Zero means no handler was added. Instance() is asked again instead of using the stored
  // pointer, and a null answer skips the removal.
  if (moneyUpdatedHandler_ != 0)
    if (SaveDataManager* save = SaveDataManager::Instance())
      save->MoneyUpdated.Remove(moneyUpdatedHandler_);
  moneyUpdatedHandler_ = 0;
}

void StorePresenter::SetEvents() {
  Ref<StorePresenter> self(this);
  if (storeView && storeView->BackButton())
    storeView->BackButton()->OnClick().Add([self] {
      if (self) self->OnBackButtonClicked();
    });
  if (storeView && storeView->RewardButton())
    storeView->RewardButton()->OnClick().Add([self] {
      if (self && self->_additionalPointPresenter) self->_additionalPointPresenter->Show();
    });
  if (_saveDataManager) {
    Ref<StoreView> view = storeView;
    moneyUpdatedHandler_ = _saveDataManager->MoneyUpdated.Add([view] {
      if (view) view->UpdateHeaderView();
    });
  }
  if (_adMobRewardVideo) {
    _adMobRewardVideo->OnAdRewarded.Add([self] {
      if (self) self->OnAdRewarded();
    });
    _adMobRewardVideo->OnAdClose.Add([self] {
      if (self) self->OnAdClose();
    });
  }
}

void StorePresenter::Show() {
  Object().SetActive(true);
  // Each Show rebuilds the list, so cards from an earlier showing do not survive it.
  Initialize();
}

void StorePresenter::UpdateView() {
  if (storeView) storeView->UpdateHeaderView();
}

void StorePresenter::Initialize() {
  if (!storeView) return;
  storeView->Initialize();
  if (storeView->CoinNum() && _saveDataManager)
    storeView->CoinNum()->Value(std::to_string(_saveDataManager->GetDiamond()));
}

void StorePresenter::OnBackButtonClicked() {
  Object().SetActive(false);
}

void StorePresenter::OnAdRewarded() {
  Log::Info("FooterMenuPresenter.OnAdRewarded");
  if (!_saveDataManager) return;
  // The count of videos watched and the diamond they pay are one write.
  bool paid = false;
  _saveDataManager->InOneWrite([&] {
    const int watched = _saveDataManager->LoadWatchPointAddedVideoTimes();
    // Strictly below the limit: were it 5, counts 0 to 4 would pay and 5 would not.
    paid = watched < GameConstants::WatchPointAddedVideoTimesPerDay;
    if (!paid) return;
    _saveDataManager->SaveWatchPointAddedVideoTimes(watched + 1);
    _saveDataManager->SaveAddDiamond(GameConstants::RewardVideoAdditionalDiamond);
  });
  if (!paid) {
    Log::Error("FooterMenuPresenter.OnAdRewarded 視聴回数制限を超えています");
    return;
  }
  // Redraws the diamonds directly, without relying on the coin event to cover them.
  UpdateView();
}

void StorePresenter::OnAdClose() {
  SoundManager::Instance();
}

}  // namespace zabo
