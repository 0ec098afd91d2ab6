/*
 * Wires the panel's buttons on start. The six that change something share one helper, whose
 * handler applies the change to the save data and then refreshes the store header, in that order,
 * so the header shows the new values.
 */
#include "debug/ShopDebugMenu.h"

#include <functional>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "save/SaveDataManager.h"
#include "store/StorePresenter.h"

namespace zabo {

void ShopDebugMenu::OnStart() {
  Ref<ShopDebugMenu> self(this);
  // Capturing `self` by reference is enough here, as the helper is used only inside OnStart. The
  // click handler outlives this call, so it copies both `self` and `apply`.
  const auto change = [&self](const Ref<Button>& button,
                              std::function<void(SaveDataManager&)> apply) {
    if (!button) return;
    button->OnClick().Add([self, apply] {
      if (!self) return;
      // The save manager is fetched anew on each click; without one, the change is skipped.
      if (SaveDataManager* save = SaveDataManager::Instance()) apply(*save);
      if (self->collectionHeaderPresenter) self->collectionHeaderPresenter->UpdateView();
    });
  };
  change(_addMoneyButton, [](SaveDataManager& s) { s.SaveAddMoney(kStep); });
  change(_minusMoneyButton, [](SaveDataManager& s) { s.SaveAddMoney(-kStep); });
  change(_levelUpButton, [](SaveDataManager& s) { s.LevelUpShop(); });
  change(_levelDownButton, [](SaveDataManager& s) { s.LevelDownShop(); });
  change(_addDiamondButton, [](SaveDataManager& s) { s.SaveAddDiamond(kStep); });
  change(_minusDiamondButton, [](SaveDataManager& s) { s.SaveAddDiamond(-kStep); });
  if (_closeButton)
    _closeButton->OnClick().Add([self] {
      if (self) self->Hide();
    });
}

void ShopDebugMenu::Show() {
  Object().SetActive(true);
}

void ShopDebugMenu::Hide() {
  Object().SetActive(false);
}

}  // namespace zabo
