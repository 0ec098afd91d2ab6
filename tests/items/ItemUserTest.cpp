/*
 * Uses items straight through the item user, without menu or dialog, and checks the field, the
 * inventory and the record of uses. A successful use takes one from the inventory and bars that
 * item for the rest of the game. Objects that a use removes go at the end of the frame, so the
 * tests run a frame before they look at what is left.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "items/ItemSceneFixture.h"
#include "platform/Log.h"

namespace zabo::test {
namespace {

class ItemUserTest : public ItemSceneTest {
 protected:
  // The pieces that wait to be dealt: neither held nor in play.
  int WaitingPieces() {
    // Counts by exclusion: a piece is waiting if it is neither the held one nor referred to by an
    // entry of the field's piece list.
    int n = 0;
    for (BreadController* piece : engine_.FindObjectsOfType<BreadController>()) {
      if (piece == Field().nowBreadController.Get()) continue;
      bool inPlay = false;
      for (const BreadPiece& p : Field().breadPieceList)
        inPlay = inPlay || p.breadController.Get() == piece;
      if (!inPlay) ++n;
    }
    return n;
  }
};

TEST_F(ItemUserTest, KarashiChangesTheNextKindOnceAGame) {
  Inventory().AddItem(1, 1);
  BreadController* held = Field().nowBreadController.Get();
  for (int game = 0; game < 2; ++game) {
    SCOPED_TRACE(game == 0 ? "first game" : "after a reload");
    held = Field().nowBreadController.Get();
    const int nextKind = Field().nextRepublic;
    ASSERT_TRUE(User().CanUseItem(1));
    EXPECT_TRUE(User().UseItem(1));
    engine_.Frame();  // the replaced piece goes at the end of the frame

    EXPECT_NE(Field().nextRepublic, nextKind);
    ASSERT_TRUE(Field().nextBreadController);
    // The field counts kinds from 0 and the piece from 1, so a next kind of 2 goes with piece
    // number 3.
    EXPECT_EQ(Field().nextBreadController->GetRepublicNmber(), Field().nextRepublic + 1);
    EXPECT_EQ(Field().nowBreadController.Get(), held);
    // The replacement alone may wait; the old next piece would make this 2 if it were still there.
    EXPECT_EQ(WaitingPieces(), 1);
    EXPECT_EQ(Inventory().GetItemCount(1), 0);
    EXPECT_FALSE(User().CanUseItem(1));

    // This one is spent in the second round, so the count has to outlast the reload while the
    // once-a-game bar does not.
    Inventory().AddItem(1, 1);
    EXPECT_FALSE(User().CanUseItem(1)) << "held again, still used in this game";
    Reload();
  }
}

TEST_F(ItemUserTest, ShichimiNeedsAPieceAndRemovesTheOnlyOne) {
  Inventory().AddItem(2, 1);
  EXPECT_FALSE(User().CanUseItem(2)) << "empty field";

  OnePieceOnTheField();
  Ref<BreadController> piece = Field().breadPieceList[0].breadController;
  EXPECT_TRUE(User().CanUseItem(2));
  EXPECT_TRUE(User().UseItem(2));
  EXPECT_TRUE(Field().breadPieceList.empty());
  engine_.Frame();
  EXPECT_FALSE(piece) << "the piece's object is gone";
  EXPECT_EQ(Inventory().GetItemCount(2), 0);
  EXPECT_FALSE(User().CanUseItem(2));
}

TEST_F(ItemUserTest, MisoAndYuzuAreSpentWithNoEffectOnTheField) {
  for (int id : {3, 4}) {
    SCOPED_TRACE(id);
    // A fresh game for each id, with an empty field, since the helper expects exactly one piece
    // afterwards.
    Reload();
    OnePieceOnTheField();
    Inventory().AddItem(id, 1);
    const BreadController* held = Field().nowBreadController.Get();
    const BreadController* next = Field().nextBreadController.Get();
    const int score = Field().GetScore();

    EXPECT_TRUE(User().UseItem(id));
    engine_.Frame();
    EXPECT_EQ(Field().nowBreadController.Get(), held);
    EXPECT_EQ(Field().nextBreadController.Get(), next);
    EXPECT_EQ(Field().breadPieceList.size(), 1u);
    EXPECT_EQ(Field().GetScore(), score);
    EXPECT_EQ(Inventory().GetItemCount(id), 0);
    EXPECT_FALSE(User().CanUseItem(id));
  }
}

TEST_F(ItemUserTest, AnItemWithNoInventoryEntryIsRefusedAndNotRecorded) {
  LogCapture log;
  EXPECT_FALSE(User().UseItem(4));
  EXPECT_EQ(
      log.Count(LogLevel::Info, "ItemUser.UseItem 4 持っていないアイテムを使用しようとしました"),
      1);
  EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
  EXPECT_TRUE(Usage().ItemUsages().empty());
  // CanUseItem does not ask whether the item is held; UseItem makes that check itself.
  EXPECT_TRUE(User().CanUseItem(4));
  EXPECT_FALSE(Inventory().HasItem(4));
}

TEST_F(ItemUserTest, AnIdThatIsNoItemKindIsAProgrammingError) {
  Inventory().AddItem(5, 1);
  // The inventory takes any id put in here, 5 included, so the use has to throw before it spends.
  EXPECT_THROW(User().UseItem(5), std::out_of_range);
  EXPECT_EQ(Inventory().GetItemCount(5), 1) << "nothing spent";
  EXPECT_TRUE(Usage().ItemUsages().empty());
  EXPECT_THROW(User().CanUseItem(0), std::out_of_range);
}

}  // namespace
}  // namespace zabo::test
