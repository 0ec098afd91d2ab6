/*
 * Tests the store screen around its cards: the header that follows the save, the diamonds paid for
 * videos, the way back to the title, and scrolling by drag and wheel. Events are raised directly
 * or input is queued and taken up by the next frame, and the result is read from the labels, the
 * save or the list's offset.
 */
#include <gtest/gtest.h>

#include "ads/AdMobRewardVideo.h"
#include "app/DialogPresenter.h"
#include "app/DialogView.h"
#include "app/GameConstants.h"
#include "platform/Log.h"
#include "platform/ui/ScrollRect.h"
#include "store/StoreFixture.h"

namespace zabo::test {
namespace {

TEST_F(StoreTest, AnAllDisabledCatalogueGivesAnEmptyListAndTheHeaderStillShowsTheDiamonds) {
  Open({Row(1, kItem, kCoins, 100, "0", true, false)}, 0, 7);
  EXPECT_TRUE(View().products.empty());
  EXPECT_EQ(Header(), "7");
}

TEST_F(StoreTest, TheHeaderFollowsCoinWritesAndPurchases) {
  Open({Row(1, kItem, kCoins, 100, "0")}, 300, 4);
  SaveDataManager::Instance()->SaveAddMoney(50);  // from anywhere: the event refreshes it
  EXPECT_EQ(View()._moneyNum->Value(), "350");
  // 350 - 100 = 250; the row's file text of "0" gives no coins back.
  Buy(0);
  EXPECT_EQ(View()._moneyNum->Value(), "250");
  EXPECT_EQ(Header(), "4");
}

TEST_F(StoreTest, EachEarnedVideoPaysADiamondUpToTheLimit) {
  // One below the daily limit, so the first reward still pays (2 + 1 = 3 diamonds) and the second
  // is refused with an error.
  save_->Save("WatchPointAddedVideoTimes", GameConstants::WatchPointAddedVideoTimesPerDay - 1);
  Open({}, 0, 2);
  AdMobRewardVideo& video = *store_->_adMobRewardVideo;
  video.OnAdRewarded.Raise();
  EXPECT_EQ(save_->Load<int>("WatchPointAddedVideoTimes"),
            GameConstants::WatchPointAddedVideoTimesPerDay);
  EXPECT_EQ(Diamonds(), 3);
  EXPECT_EQ(Header(), "3");
  video.OnAdRewarded.Raise();
  EXPECT_EQ(Diamonds(), 3);
  EXPECT_EQ(
      log_.Count(LogLevel::Error, "FooterMenuPresenter.OnAdRewarded 視聴回数制限を超えています"),
      1);
}

TEST_F(StoreTest, LeavingTheStoreEndsItsCoinSubscription) {
  Open({Row(1, kItem, kCoins, 100, "0")}, 300);
  SaveDataManager& save = *SaveDataManager::Instance();
  // Taken while the store is open, so the drop by exactly one afterwards is the store's own
  // subscription.
  const int before = save.MoneyUpdated.Count();
  Press(View().BackButton());
  engine_.Frame();
  ASSERT_EQ(engine_.ActiveSceneName(), "Title");
  EXPECT_EQ(save.MoneyUpdated.Count(), before - 1);
  save.SaveAddMoney(10);  // touches no widget of the store (the sanitizers watch)
  EXPECT_EQ(Coins(), 310);
}

TEST_F(StoreTest, TheListScrollsByDragAndWheelAndADragDoesNotBuy) {
  std::vector<std::string> rows;
  // Eight rows make the list longer than its window; otherwise there would be nothing to scroll.
  for (int id = 1; id <= 8; ++id) rows.push_back(Row(id, kItem, kCoins, 10, "0"));
  Open(rows, 1000);
  ScrollRect& list = *View().Content->Parent()->GetComponent<ScrollRect>();
  ASSERT_GT(list.MaxOffset(), 0);
  const Rect first =
      CardView(0).PurchaseButton()->Object().GetComponent<RectTransform>()->CanvasRect();
  const Vec2 on{first.x + first.w / 2, first.y + first.h / 2};
  Input& input = engine_.GetInput();
  input.QueuePress(on);
  engine_.Frame();
  // Press, move and release each get a frame of their own, so the movement is seen while the
  // pointer is down. Moving up by 300 raises the offset by about as much.
  input.QueueMove({on.x, on.y - 300});
  engine_.Frame();
  input.QueueRelease({on.x, on.y - 300});
  engine_.Frame();
  EXPECT_NEAR(list.Offset(), 300, 80);
  EXPECT_EQ(Coins(), 1000);  // the press that became a drag bought nothing

  const float dragged = list.Offset();
  Frames(60);  // the flick runs out
  input.QueueMove(on);
  input.QueueWheel(-1);
  engine_.Frame();
  EXPECT_GT(list.Offset(), dragged);
  // Far more than the way back, so the offset must stop at 0 and not go below it. That also
  // returns the first card's button to the point tapped next.
  input.QueueWheel(100);
  engine_.Frame();
  EXPECT_EQ(list.Offset(), 0);

  input.QueueTap(on);  // a plain tap still buys
  engine_.Frame();
  EXPECT_EQ(Coins(), 990);
}

}  // namespace
}  // namespace zabo::test
