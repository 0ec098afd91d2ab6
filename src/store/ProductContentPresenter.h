#pragma once

#include <optional>
#include <string>

#include "app/Localize.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "store/ProductContentView.h"
#include "store/ShopParam.h"

namespace zabo {

class Player;
class RefusalNote;
class SaveDataManager;
class ShopModel;

// One product of the store on its card: shows the catalogue row and the count held, and buys it
// when the balance covers the price. The row is fetched afresh for every operation. The purchase
// button is pale while the balance falls short (or the product is sold out), and a press on it
// then says why.
class ProductContentPresenter : public Component {
  ZABO_COMPONENT(ProductContentPresenter)
 public:
  ProductContentPresenter() = default;
  // A copy made from the card template starts unbound; the store initialises it.
  ProductContentPresenter(const ProductContentPresenter& other) : Component(other) {}

  Event<> OnPurchased;
  Event<> OnChanged;  // never raised
  Player* _player = nullptr;
  // The store's note for a press turned down; set by the store as it makes the card.
  Ref<RefusalNote> _refusalNote;

  void Initialize(int productId, ShopModel* shopModel, SaveDataManager* saveDataManager,
                  Localize* localize, Player* player);
  void Show();
  void UpdateView();
  // Makes the purchase button pale exactly when a press would be turned down; the store calls it
  // on every card whenever a balance changes.
  void UpdateButtonState();

  int ProductId() const { return productId; }

 private:
  void OnPurchaseButton();
  // Tells why a purchase was turned down.
  void ExplainRefusal();
  bool Purchase(const ShopParam& row);
  static void GivePurchaseItem(SaveDataManager& save, const ShopParam& row);
  bool IsPurchasable(int productId, int price, CurrencyType currencyType) const;
  static ProductContentView::CurrencyImageIndex GetCurrencyImageIndex(CurrencyType currencyType);
  static std::string GetDetailByCategory(Category categoryId);

  Ref<Localize> _localize;
  SaveDataManager* _saveDataManager = nullptr;
  ShopModel* _shopModel = nullptr;
  int productId = 0;
  Ref<ProductContentView> view;
  bool bound_ = false;  // the purchase button is wired once, whatever the number of Initialize
};

}  // namespace zabo
