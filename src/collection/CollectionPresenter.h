#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Container.h"
#include "platform/engine/Ref.h"

namespace zabo {

class CollectionHeaderPresenter;
class CollectionView;
class LevelupDialogPresenter;
class PlayerData;
class RefusalNote;
class ShopUseCase;

// The collection screen: one fruit shown per shop level, the price of the next level and the
// level-up that pays it. Coins are taken only once the level has risen. The level-up button is
// pale while the coins fall short of the price (and at the top level), and a press on it then
// says why.
class CollectionPresenter : public Component {
  ZABO_COMPONENT(CollectionPresenter)
 public:
  // Scene links.
  Ref<CollectionView> _view;
  Ref<LevelupDialogPresenter> _levelupDialogPresenter;
  Ref<CollectionHeaderPresenter> collectionHeaderPresenter;
  Ref<RefusalNote> _refusalNote;

  void Construct(PlayerData& playerData, ShopUseCase& shopUseCase) {
    _playerData = &playerData;
    _shopUseCase = &shopUseCase;
  }
  void Inject(Container& container) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  // The coins event belongs to the process; the screen's handler must go with the screen.
  void OnDestroy() override;

 private:
  void OnLevelUpButtonClicked();
  // Tells why a level-up was turned down.
  void ExplainRefusal();
  // Pale exactly when a press would be turned down.
  void UpdateLevelUpButton();
  void OnBackButtonClicked();
  void ShowFruits();
  void UpdateLevelupView();
  bool LevelUp();
  void UpdateView(int nextLevelPrice);
  void DisableLevelUp();
  void Close();

  PlayerData* _playerData = nullptr;
  ShopUseCase* _shopUseCase = nullptr;
  int moneyUpdatedHandler_ = 0;  // 0: none
};

}  // namespace zabo
