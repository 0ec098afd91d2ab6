/*
 * Drives the item menu and the item dialog in a built play scene and checks what they show, what
 * they spend and when they hold back a drop. A test stocks the inventory, shows the menu so that
 * its slots are brought up to date, and presses a slot, which hides the menu and opens that item's
 * dialog. OK or the close button then ends the dialog. Click raises a button's event directly,
 * while Tap queues a pointer tap and runs a frame, so the field sees it too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "items/ItemSceneFixture.h"
#include "platform/Log.h"
#include "play/UIManager.h"

namespace zabo::test {
namespace {

using ItemMenuTest = ItemSceneTest;

TEST_F(ItemMenuTest, BothPanelsStartHidden) {
  EXPECT_FALSE(Menu().IsShow());
  EXPECT_FALSE(Dialog().IsShow());
}

// The button's visibility follows the mode the scene was built with, so the mode is set first and
// Reload comes after it.
TEST_F(ItemMenuTest, TheItemButtonShowsInItemModeOnlyAndOpensTheMenu) {
  Button* button = engine_.FindObjectOfType<ItemButton>()->_itemButton.Get();
  ASSERT_NE(button, nullptr);
  Settings()._GameMode(GameSettings::GameMode::Normal);
  Reload();
  // Looked up again after Reload, because the earlier pointer belongs to the scene that was
  // replaced.
  button = engine_.FindObjectOfType<ItemButton>()->_itemButton.Get();
  EXPECT_FALSE(button->Object().ActiveSelf());

  Settings()._GameMode(GameSettings::GameMode::Item);
  Reload();
  button = engine_.FindObjectOfType<ItemButton>()->_itemButton.Get();
  EXPECT_TRUE(button->Object().ActiveSelf());
  Tap(*button);
  EXPECT_TRUE(Menu().IsShow());
}

TEST_F(ItemMenuTest, KarashiSlotBeforeAndAfterAUseThroughTheDialog) {
  Inventory().AddItem(1, 2);
  Menu().Show();
  // Read as count, used mark, interactable: two held, not used yet, ready to press.
  EXPECT_EQ(Slot(1), (SlotState{"x2", false, true}));

  Click(MenuView().Buttons()[0].Get());
  EXPECT_FALSE(Menu().IsShow());
  ASSERT_TRUE(Dialog().IsShow());
  EXPECT_EQ(DialogView().CaptionText()->Value(), "ItemName_Karashi");  // no term table here
  EXPECT_EQ(DialogView().DetailText()->Value(), "ItemDetail_Karashi");
  EXPECT_NE(DialogView().ItemImage()->Sprite(), nullptr);

  Click(DialogView().OkButton());
  EXPECT_FALSE(Dialog().IsShow());
  EXPECT_FALSE(Menu().IsShow()) << "back on the field";
  // One of the two is left, yet the slot is off because this item was already used in this game.
  // It is read before the menu is shown again, which proves that the use itself refreshed it.
  EXPECT_EQ(Slot(1), (SlotState{"x1", true, false})) << "brought up to date by the use";
  Menu().Show();
  EXPECT_EQ(Slot(1), (SlotState{"x1", true, false}));
}

TEST_F(ItemMenuTest, ShichimiSlotFollowsTheFieldWhenTheMenuIsShown) {
  Inventory().AddItem(2, 1);
  Menu().Show();
  // One is held, but with nothing on the field the slot is off and carries the mark, although no
  // use took place.
  EXPECT_EQ(Slot(2), (SlotState{"x1", true, false}));
  OnePieceOnTheField();
  EXPECT_EQ(Slot(2), (SlotState{"x1", true, false})) << "not refreshed while it stays open";
  Menu().Show();
  EXPECT_EQ(Slot(2), (SlotState{"x1", false, true}));
}

// A pale slot still answers a tap: the item's dialog, with the use off and the reason.
TEST_F(ItemMenuTest, APaleSlotOpensItsDialogWithTheUseOffAndSaysWhy) {
  Inventory().AddItem(1, 1);
  Inventory().AddItem(2, 1);
  Usage().AddItemUsage(1);
  struct Case {
    int itemId;
    const char* reason;
  };
  // Three different causes: item 4 was never added, item 1 is held but already counted as used,
  // and item 2 is held while the field is empty.
  for (const Case& c : {Case{4, "ItemNoneHeld"}, {1, "ItemUsedThisGame"}, {2, "ItemFieldEmpty"}}) {
    SCOPED_TRACE(c.itemId);
    Menu().Show();
    ASSERT_FALSE(Slot(c.itemId).interactable);
    // Item ids start at 1 and buttons at 0, so item 4 is Buttons()[3].
    Tap(*MenuView().Buttons()[c.itemId - 1]);
    EXPECT_FALSE(Menu().IsShow());
    ASSERT_TRUE(Dialog().IsShow());
    EXPECT_NE(DialogView().CaptionText()->Value(), "");
    EXPECT_FALSE(DialogView().OkButton()->Interactable());
    EXPECT_TRUE(DialogView().HintText()->Object().ActiveSelf());
    EXPECT_EQ(DialogView().HintText()->Value(), c.reason);  // the term (no table here)
    Tap(*DialogView().OkButton());                          // pale: nothing is spent
    EXPECT_TRUE(Dialog().IsShow());
    Click(DialogView().CloseButton());
  }
  EXPECT_EQ(Slot(4).count, "x0");
  EXPECT_EQ(Inventory().GetItemCount(2), 1);

  // The next item that can be used gets its dialog as before: use on, no reason.
  Inventory().AddItem(3, 1);
  Menu().Show();
  Tap(*MenuView().Buttons()[2]);
  ASSERT_TRUE(Dialog().IsShow());
  EXPECT_TRUE(DialogView().OkButton()->Interactable());
  EXPECT_FALSE(DialogView().HintText()->Object().ActiveSelf());
}

TEST_F(ItemMenuTest, TheDialogsCloseButtonSpendsNothing) {
  Inventory().AddItem(3, 1);
  Menu().Show();
  Click(MenuView().Buttons()[2].Get());
  ASSERT_TRUE(Dialog().IsShow());
  Click(DialogView().CloseButton());
  EXPECT_FALSE(Dialog().IsShow());
  EXPECT_FALSE(Menu().IsShow());
  EXPECT_EQ(Inventory().GetItemCount(3), 1);
  EXPECT_TRUE(Usage().CanUsage(3));
}

TEST_F(ItemMenuTest, TheMenusCloseButtonHidesIt) {
  Menu().Show();
  Click(MenuView().CloseButton());
  EXPECT_FALSE(Menu().IsShow());
}

TEST_F(ItemMenuTest, ARefusedUseIsNotPublishedAndStillClosesTheDialog) {
  std::vector<int> published;
  Subscription s =
      Dialog().ObservableItemUse().Subscribe([&](const int& id) { published.push_back(id); });
  // Opened directly instead of through a slot, so that the OK press reaches the use with nothing
  // held.
  Dialog().Show(4);  // no inventory entry for 4
  ASSERT_TRUE(Dialog().IsShow());
  Click(DialogView().OkButton());
  EXPECT_TRUE(published.empty());
  EXPECT_FALSE(Dialog().IsShow());

  Inventory().AddItem(4, 1);
  Dialog().Show(4);
  Click(DialogView().OkButton());
  EXPECT_EQ(published, std::vector<int>{4});
}

TEST_F(ItemMenuTest, AnIdMissingFromTheCatalogueIsLoggedAndShowsNothing) {
  LogCapture log;
  Dialog().Show(7);
  EXPECT_FALSE(Dialog().IsShow());
  EXPECT_EQ(log.Count(LogLevel::Error, "no item 7"), 1);
}

TEST_F(ItemMenuTest, EitherPanelBlocksTheDrop) {
  Inventory().AddItem(3, 1);
  Menu().Show();
  // The same release is tried three times, so that what changes the outcome is the open panel:
  // MOVE means the piece is still held, DROP that it was let go.
  ReleaseAt(0);
  EXPECT_EQ(Field().GetGameState(), GameState::MOVE) << "menu shown";

  Click(MenuView().Buttons()[2].Get());
  ReleaseAt(0);
  EXPECT_EQ(Field().GetGameState(), GameState::MOVE) << "dialog shown";

  Click(DialogView().CloseButton());
  ReleaseAt(0);
  EXPECT_EQ(Field().GetGameState(), GameState::DROP);
}

// The tap that presses OK must not drop the held piece as well.
TEST_F(ItemMenuTest, PressingOkUsesTheItemWithoutDropping) {
  Inventory().AddItem(3, 1);
  Menu().Show();
  Tap(*MenuView().Buttons()[2]);
  ASSERT_TRUE(Dialog().IsShow());
  Tap(*DialogView().OkButton());
  EXPECT_FALSE(Dialog().IsShow());
  EXPECT_EQ(Inventory().GetItemCount(3), 0);
  // Checked after the dialog has closed, since the release of this very tap could otherwise count
  // as a drop.
  EXPECT_EQ(Field().GetGameState(), GameState::MOVE);
}

}  // namespace
}  // namespace zabo::test
