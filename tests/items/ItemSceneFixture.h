#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/GameSettings.h"
#include "content/ItemArt.h"
#include "items/ItemButton.h"
#include "items/ItemDetailDialogPresenter.h"
#include "items/ItemDetailDialogView.h"
#include "items/ItemMenuPresenter.h"
#include "items/ItemMenuView.h"
#include "items/ItemUsageInformation.h"
#include "items/ItemUser.h"
#include "items/Player.h"
#include "platform/ui/RectTransform.h"
#include "play/PlayFieldFixture.h"

namespace zabo::test {

// The play scene with its item parts, the icons registered and handles on the scene's services.
class ItemSceneTest : public PlayFieldTest {
 protected:
  ItemSceneTest() {
    ItemArt::RegisterResources(engine_.GetResources());
    Reload();  // the slot icons are taken when the scene is built
  }

  ItemUser& User() { return *engine_.FindObjectOfType<ItemUser>(); }
  ItemMenuPresenter& Menu() { return *engine_.FindObjectOfType<ItemMenuPresenter>(); }
  ItemDetailDialogPresenter& Dialog() {
    return *engine_.FindObjectOfType<ItemDetailDialogPresenter>();
  }
  ItemMenuView& MenuView() { return *Menu()._view; }
  ItemDetailDialogView& DialogView() { return *Dialog()._itemDetailDialogView; }
  Player& Inventory() { return engine_.SceneContainer().Resolve<Player>(); }
  ItemUsageInformation& Usage() { return engine_.SceneContainer().Resolve<ItemUsageInformation>(); }
  GameSettings& Settings() { return engine_.ProjectContainer().Resolve<GameSettings>(); }

  // What a slot of the menu shows.
  struct SlotState {
    std::string count;
    bool mark;
    bool interactable;
    friend bool operator==(const SlotState&, const SlotState&) = default;
    friend std::ostream& operator<<(std::ostream& os, const SlotState& s) {
      return os << "{" << s.count << ", mark " << s.mark << ", interactable " << s.interactable
                << "}";
    }
  };
  SlotState Slot(int itemId) {
    const int i = itemId - 1;
    return {MenuView().ItemCountTexts()[i]->Value(),
            MenuView().ItemUsageImages()[i]->Object().ActiveSelf(),
            MenuView().Buttons()[i]->Interactable()};
  }
  static void Click(Button* button) {
    ASSERT_NE(button, nullptr);
    button->OnClick().Raise();
  }
  // A real tap in the middle of a widget, through the event system.
  void Tap(Component& widget) {
    const Rect r = widget.Object().GetComponent<RectTransform>()->CanvasRect();
    engine_.GetInput().QueueTap({r.x + r.w / 2, r.y + r.h / 2});
    engine_.Frame();
  }
  // Puts one piece of kind 1 on the floor of the box.
  void OnePieceOnTheField() {
    Spawn(1, {0, -3.5f, 0});
    ASSERT_EQ(Field().breadPieceList.size(), 1u);
  }
};

}  // namespace zabo::test
