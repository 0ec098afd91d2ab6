/*
 * Works out both bonuses from the finished game, shows them and adds their sum to the saved coins,
 * all within Open. Each call of Open pays again, so it belongs once at the end of a game. Close
 * pays nothing; it hides the dialog and loads the title scene.
 */
#include "result/RewardDialogPresenter.h"
#include "platform/engine/SceneObject.h"

#include <string>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "play/MainManager.h"
#include "result/BonusCalculator.h"
#include "result/RewardDialogView.h"
#include "save/SaveDataManager.h"

namespace zabo {

void RewardDialogPresenter::OnCreate() {
  if (!_view || !_view->OkButton()) return;
  Ref<RewardDialogPresenter> self(this);
  _view->OkButton()->OnClick().Add([self] {
    if (self) self->Close();
  });
}

void RewardDialogPresenter::Open() {
  if (_view) _view->Object().SetActive(true);
  const BonusCalculator calculator;
  // Without a main manager both counts are 0: the dialog still opens, and 0 coins are paid.
  const int score = _mainManager ? _mainManager->GetScore() : 0;
  const int watermelons = _mainManager ? _mainManager->GetWatermelonCount() : 0;
  const int scoreBonus = calculator.CalculateScoreBonus(score);
  const int watermelonBonus = calculator.CalculateWatermelonBonus(watermelons);
  if (_view && _view->ScoreBonusText()) _view->ScoreBonusText()->Value(std::to_string(scoreBonus));
  if (_view && _view->WatermelonBonusText())
    _view->WatermelonBonusText()->Value(std::to_string(watermelonBonus));
  // Paid now, before OK: closing the app on this dialog keeps the coins.
  const int total = SaveDataManager::Instance()->SaveAddMoney(watermelonBonus + scoreBonus);
  Log::Info("Reward paid: " + std::to_string(watermelonBonus + scoreBonus) + " coins, " +
            std::to_string(total) + " in all");
  // Raised after the save, so a listener finds the coins already in the balance.
  OnPaid.Raise(watermelonBonus + scoreBonus);
}

void RewardDialogPresenter::Close() {
  if (_view) _view->Object().SetActive(false);
  GetEngine().LoadScene("Title");
}

bool RewardDialogPresenter::IsShow() const {
  return _view && _view->Object().ActiveSelf();
}

}  // namespace zabo
