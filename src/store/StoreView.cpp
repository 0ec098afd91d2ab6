/*
 * Builds the list of store cards and keeps the header and the purchase buttons in step with the
 * balances. Initialize discards the old cards and makes one for each enabled row, in catalogue
 * order; CreateProduct copies the template, sets the copy up and subscribes to its events.
 * Construct has to run first, since without the catalogue the list stays empty.
 */
#include "store/StoreView.h"

#include <memory>
#include <string>

#include "app/Localize.h"
#include "collection/RefusalNote.h"
#include "items/Player.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "save/SaveDataManager.h"
#include "store/ProductContentPresenter.h"
#include "store/ShopData.h"
#include "store/ShopModel.h"

namespace zabo {

void StoreView::Construct(ShopData& shopData, ShopModel& shopModel, Player& player) {
  _shopData = &shopData;
  _saveDataManager = SaveDataManager::Instance();
  _shopModel = &shopModel;
  _player = &player;
}

void StoreView::Inject(Container& container) {
  container.Call(*this, &StoreView::Construct);
}

void StoreView::Initialize() {
  Engine& engine = GetEngine();
  if (Content)
    for (const auto& child : Content->Children()) engine.Destroy(*child);
  // Dropped together with the cards, so that UpdateHeaderView below reaches only the new ones.
  products.clear();
  if (_shopData)
    for (const ShopParam& row : _shopData->Data())
      if (row.enable) CreateProduct(row.productId);
  UpdateHeaderView();
}

void StoreView::UpdateHeaderView() {
  // Asks again in case Construct found no save data.
  if (!_saveDataManager) _saveDataManager = SaveDataManager::Instance();
  if (!_saveDataManager) return;
  if (_coinNum) _coinNum->Value(std::to_string(_saveDataManager->GetDiamond()));
  if (_moneyNum) _moneyNum->Value(std::to_string(_saveDataManager->GetMoney()));
  for (const Ref<ProductContentPresenter>& product : products)
    if (product) product->UpdateButtonState();
}

void StoreView::CreateProduct(int productId) {
  Engine& engine = GetEngine();
  const std::shared_ptr<SceneObject> card = engine.GetResources().Load<SceneObject>(kCardTemplate);
  if (!card || !Content) {
    Log::Error("listButtonPrefab is null");
    return;
  }
  SceneObject& copy = SetChild(*Content, *card);
  auto* presenter = copy.GetComponent<ProductContentPresenter>();
  if (!presenter) {
    Log::Error("listButtonPrefab is null");
    return;
  }
  // Set before the card is shown, as ExplainRefusal stays silent without a note.
  presenter->_refusalNote = _refusalNote;
  // A row the card cannot show (a category it does not know) leaves that card as the template
  // shows it; the rest of the list is still built.
  try {
    presenter->Initialize(productId, _shopModel, _saveDataManager, _localize.Get(), _player);
  } catch (const std::exception& e) {
    Log::Error(std::string("Store card of product ") + std::to_string(productId) + ": " + e.what());
  }
  presenter->Show();
  Ref<StoreView> self(this);
  presenter->OnPurchased.Add([self] {
    if (self) self->OnPurchased();
  });
  presenter->OnChanged.Add([self] {
    if (self) self->OnChanged();
  });
  // A card whose Initialize threw is kept as well, so later balance changes still update its
  // button.
  products.emplace_back(presenter);
}

SceneObject& StoreView::SetChild(SceneObject& parent, const SceneObject& child) {
  return GetEngine().Instantiate(child, &parent);
}

void StoreView::OnChanged() {
  for (const Ref<ProductContentPresenter>& product : products)
    if (product) product->UpdateView();
}

}  // namespace zabo
