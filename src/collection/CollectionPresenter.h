#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Container.h"
#include "platform/engine/Ref.h"

namespace zabo {

class CollectionHeaderPresenter;
class CollectionView;
class LevelupDialogPresenter;
class PlayerData;
class ShopUseCase;

// The collection screen: one fruit shown per shop level, the price of the next level and the
// level-up that pays it. Coins are taken only once the level has risen.
class CollectionPresenter : public Component {
  ZABO_COMPONENT(CollectionPresenter)
 public:
  // Scene links.
  Ref<CollectionView> _view;
  Ref<LevelupDialogPresenter> _levelupDialogPresenter;
  Ref<CollectionHeaderPresenter> collectionHeaderPresenter;

  void Construct(PlayerData& playerData, ShopUseCase& shopUseCase) {
    _playerData = &playerData;
    _shopUseCase = &shopUseCase;
  }
  void Inject(Container& container) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void OnLevelUpButtonClicked();
  void OnBackButtonClicked();
  void ShowFruits();
  void UpdateLevelupView();
  bool LevelUp();
  void UpdateView(int nextLevelPrice);
  void DisableLevelUp();
  void Close();

  PlayerData* _playerData = nullptr;
  ShopUseCase* _shopUseCase = nullptr;
};

}  // namespace zabo
