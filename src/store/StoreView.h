#pragma once

#include <vector>

#include "app/Localize.h"
#include "platform/engine/Component.h"
#include "platform/engine/Container.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace zabo {

class Player;
class ProductContentPresenter;
class RefusalNote;
class SaveDataManager;
class ShopData;
class ShopModel;

// The store's header, its buttons and the list of cards: one card per enabled catalogue row, in
// the catalogue's order, made from the card template under Content.
class StoreView : public Component {
  ZABO_COMPONENT(StoreView)
 public:
  static inline const std::string kCardTemplate = "Prefabs/UI/Shop/ProductContent";

  StoreView() = default;
  StoreView(const StoreView& other) : Component(other) {}

  // Scene links.
  Ref<Text> _coinNum;   // the diamonds held
  Ref<Text> _moneyNum;  // the coins held, beside them
  Ref<Localize> _localize;
  Ref<Button> backButton;
  Ref<Button> _rewardButton;
  Ref<SceneObject> Content;
  Ref<RefusalNote> _refusalNote;  // handed to every card

  std::vector<Ref<ProductContentPresenter>> products;

  Text* CoinNum() const { return _coinNum.Get(); }
  Button* BackButton() const { return backButton.Get(); }
  Button* RewardButton() const { return _rewardButton.Get(); }

  void Construct(ShopData& shopData, ShopModel& shopModel, Player& player);
  void Inject(Container& container) override;

  // Rebuilds the list of cards.
  void Initialize();
  // The balances in the header, and every card's purchase button for them.
  void UpdateHeaderView();

 private:
  void CreateProduct(int productId);
  SceneObject& SetChild(SceneObject& parent, const SceneObject& child);
  void OnPurchased() { UpdateHeaderView(); }
  void OnChanged();

  SaveDataManager* _saveDataManager = nullptr;
  ShopData* _shopData = nullptr;
  ShopModel* _shopModel = nullptr;
  Player* _player = nullptr;
};

}  // namespace zabo
