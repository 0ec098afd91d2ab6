/*
 * Draws the collection screen from the player data and turns a press on level-up into a paid
 * level. Construct supplies the player data and the shop use case through Inject, and the methods
 * that need them do nothing without them. A level-up writes level and coins together, then
 * refreshes the header, the fruits, the price and the button. Coin changes made elsewhere reach
 * the button through an event of the save manager, subscribed to in OnCreate and dropped in
 * OnDestroy.
 */
#include "collection/CollectionPresenter.h"

#include <string>

#include "app/GameConstants.h"
#include "collection/CollectionHeaderPresenter.h"
#include "collection/CollectionView.h"
#include "collection/LevelupDialogPresenter.h"
#include "collection/PlayerData.h"
#include "collection/RefusalNote.h"
#include "collection/ShopUseCase.h"
#include "platform/engine/Engine.h"
#include "save/SaveDataManager.h"

namespace zabo {

void CollectionPresenter::Inject(Container& container) {
  container.Call(*this, &CollectionPresenter::Construct);
}

void CollectionPresenter::OnCreate() {
  if (_playerData && _playerData->IsLevelMax()) DisableLevelUp();
  if (!_view) return;
  // Each handler tests this reference before it calls, so an event that arrives after the
  // presenter is gone does nothing.
  Ref<CollectionPresenter> self(this);
  if (Button* back = _view->BackButton())
    back->OnClick().Add([self] {
      if (self) self->OnBackButtonClicked();
    });
  if (Button* levelUp = _view->LevelUpButton()) {
    levelUp->OnClick().Add([self] {
      if (self) self->OnLevelUpButtonClicked();
    });
    levelUp->OnRefused().Add([self] {
      if (self) self->ExplainRefusal();
    });
  }
  // The button follows every write of the coins, not only this screen's level-ups.
  if (SaveDataManager* save = SaveDataManager::Instance())
    moneyUpdatedHandler_ = save->MoneyUpdated.Add([self] {
      if (self) self->UpdateLevelUpButton();
    });
}

void CollectionPresenter::OnStart() {
  ShowFruits();
  UpdateLevelupView();
  UpdateLevelUpButton();
}

void CollectionPresenter::OnDestroy() {
  if (moneyUpdatedHandler_ != 0)
    if (SaveDataManager* save = SaveDataManager::Instance())
      save->MoneyUpdated.Remove(moneyUpdatedHandler_);
  moneyUpdatedHandler_ = 0;
}

void CollectionPresenter::OnLevelUpButtonClicked() {
  if (!LevelUp()) {
    ExplainRefusal();  // a press that reached a pale button all the same
    return;
  }
  if (_levelupDialogPresenter) _levelupDialogPresenter->Open();
  if (_playerData && _playerData->IsLevelMax()) DisableLevelUp();
}

// The top level is tested first, as the coins do not matter there. A refusal for another reason,
// such as a price that cannot be found, shows no note.
void CollectionPresenter::ExplainRefusal() {
  if (!_refusalNote || !_view || !_view->LevelUpButton() || !_playerData) return;
  int price = 0;
  if (_playerData->IsLevelMax())
    _refusalNote->Say(*_view->LevelUpButton(), "CollectionAllRevealed");
  else if (_shopUseCase &&
           _shopUseCase->GetShopLevelPrice(_playerData->GetShopLevel() + 1, price) &&
           _playerData->GetMoney() < price)
    _refusalNote->Say(*_view->LevelUpButton(), "NotEnoughCoins");
}

// These conditions have to stay in step with those in LevelUp, or the button would offer a press
// that is then refused. The lookup stands before the comparison because it fills in the price.
void CollectionPresenter::UpdateLevelUpButton() {
  if (!_view || !_playerData || !_shopUseCase) return;
  Button* levelUp = _view->LevelUpButton();
  if (!levelUp) return;
  int price = 0;
  levelUp->Interactable(!_playerData->IsLevelMax() &&
                        _shopUseCase->GetShopLevelPrice(_playerData->GetShopLevel() + 1, price) &&
                        _playerData->GetMoney() >= price);
}

void CollectionPresenter::OnBackButtonClicked() {
  Close();
  GetEngine().LoadScene("Title");
}

void CollectionPresenter::ShowFruits() {
  if (!_view || !_playerData) return;
  // Hiding every level first makes sure nothing above the current one stays visible. At level 3,
  // the fruits of levels 1 to 3 are then shown again.
  for (int level = 1; level <= GameConstants::MaxShopLevel; ++level)
    _view->VisibleFruits(level, false);
  const int current = _playerData->GetShopLevel();
  for (int level = 1; level <= current; ++level) _view->VisibleFruits(level, true);
}

void CollectionPresenter::UpdateLevelupView() {
  if (!_view || !_playerData || !_shopUseCase) return;
  int price = 0;
  // No price for the next level means there is nothing further to buy, so the price is hidden
  // instead of showing 0.
  if (!_shopUseCase->GetShopLevelPrice(_playerData->GetShopLevel() + 1, price)) {
    _view->HideNextLevelPrice();
    return;
  }
  if (Text* text = _view->NextLevelPriceText()) text->Value(std::to_string(price));
}

bool CollectionPresenter::LevelUp() {
  if (!_playerData || !_shopUseCase) return false;
  // The level and its price are one write: a kill keeps both or neither.
  bool raised = false;
  int price = 0;
  _playerData->InOneWrite([&] {
    const int level = _playerData->GetShopLevel();
    // LevelUpShop stands last because it changes the level: it is reached only once the price is
    // known and covered. With 500 coins and a price of 300 the level rises and 200 coins remain;
    // with 200 coins neither changes.
    raised = _shopUseCase->GetShopLevelPrice(level + 1, price) &&
             _playerData->GetMoney() >= price && _playerData->LevelUpShop();
    if (raised) _playerData->SaveAddMoney(-price);
  });
  if (!raised) return false;
  UpdateView(price);
  return true;
}

void CollectionPresenter::UpdateView(int nextLevelPrice) {
  if (collectionHeaderPresenter) collectionHeaderPresenter->UpdateView();
  if (_view && _view->NextLevelPriceText())
    _view->NextLevelPriceText()->Value(std::to_string(nextLevelPrice));
  ShowFruits();
  UpdateLevelupView();
  UpdateLevelUpButton();
}

void CollectionPresenter::DisableLevelUp() {
  if (!_view) return;
  if (Button* levelUp = _view->LevelUpButton()) levelUp->Interactable(false);
  _view->HideNextLevelPrice();
}

void CollectionPresenter::Close() {
  if (_view) _view->Object().SetActive(false);
}

}  // namespace zabo
