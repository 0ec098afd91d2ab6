/*
 * Passes coins and shop level to the header view. UpdateView reads both from the save data;
 * SetLevel and SetCoin show the caller's number without touching the save.
 */
#include "collection/CollectionHeaderPresenter.h"

#include "collection/CollectionHeaderView.h"
#include "save/SaveDataManager.h"

namespace zabo {

void CollectionHeaderPresenter::UpdateView() {
  SaveDataManager* save = SaveDataManager::Instance();
  if (!_view || !save) return;
  _view->SetCoinText(save->GetMoney());
  _view->SetLevelText(save->GetShopLevel());
}

void CollectionHeaderPresenter::SetLevel(int level) {
  if (_view) _view->SetLevelText(level);
}

void CollectionHeaderPresenter::SetCoin(int coin) {
  if (_view) _view->SetCoinText(coin);
}

}  // namespace zabo
