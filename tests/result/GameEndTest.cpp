/*
 * Drives the overlays that follow a finished game, from the finish panel to the result and on to
 * the watch board or the reward. EndWith() brings the field to its end, and the tests then click
 * the views' buttons or open the result directly. They compare the texts shown with the values in
 * the save, where opening the result may write the best score under "StageScoreKey0-item". An
 * interstitial ad can stand between the finish panel and the result, so those tests run frames
 * until its state changes.
 */
#include <gtest/gtest.h>

#include "ads/AdMobInterstitial.h"
#include "play/PlayFieldFixture.h"
#include "play/RecordManager.h"
#include "result/BonusCalculator.h"
#include "result/GameFinishPresenter.h"
#include "result/GameFinishView.h"
#include "result/ResultPresenter.h"
#include "result/ResultView.h"
#include "result/RewardDialogPresenter.h"
#include "result/RewardDialogView.h"
#include "result/WatchBoardPresenter.h"
#include "result/WatchBoardView.h"
#include "save/SaveDataManager.h"

namespace zabo::test {
namespace {

class GameEndTest : public PlayFieldTest {
 protected:
  // Each call looks the presenter up anew, so no reference is held across a Reload(). The pointer
  // is dereferenced at once, so the scene has to contain the object.
  GameFinishPresenter& Finish() { return *engine_.FindObjectOfType<GameFinishPresenter>(); }
  ResultPresenter& Result() { return *engine_.FindObjectOfType<ResultPresenter>(); }
  RewardDialogPresenter& Reward() { return *engine_.FindObjectOfType<RewardDialogPresenter>(); }
  WatchBoardPresenter& Board() { return *engine_.FindObjectOfType<WatchBoardPresenter>(); }
  AdMobInterstitial& Ad() { return *engine_.FindObjectOfType<AdMobInterstitial>(); }
  // Ends the game with `score` and waits for the finish panel.
  void EndWith(int score, int watermelons = 0) {
    // AddScore adds to the running score, so `score` is the final one only on a field that still
    // stands at 0.
    Field().AddScore(score);
    Field().watermelonCount = watermelons;
    Field().SetGameState(GameState::GAMEOVER);
    engine_.Frame();
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(Finish().IsShow());
  }
  void Click(Button* button) {
    ASSERT_NE(button, nullptr);
    button->OnClick().Raise();
  }
  std::string Shown(Text* text) { return text ? text->Value() : "<none>"; }
};

TEST_F(GameEndTest, AllOverlaysStartHidden) {
  EXPECT_FALSE(Finish().IsShow());
  EXPECT_FALSE(Result().IsShow());
  EXPECT_FALSE(Board().IsShow());
  EXPECT_FALSE(Reward().IsShow());
}

TEST_F(GameEndTest, ResultStoresOnlyAHigherScore) {
  save_->Save("StageScoreKey0-item", 50);
  EndWith(50);
  Result().Open();
  EXPECT_EQ(save_->Load<int>("StageScoreKey0-item"), 50);
  EXPECT_EQ(Shown(Result()._view->BestScoreText()), "50");

  Field().AddScore(1);  // 51 now
  // Opening again without a Close() reads the field's score anew: 50 + 1 = 51 beats the stored 50
  // and replaces it.
  Result().Open();
  EXPECT_EQ(save_->Load<int>("StageScoreKey0-item"), 51);
  EXPECT_EQ(Shown(Result()._view->ScoreText()), "51");
  EXPECT_EQ(Shown(Result()._view->BestScoreText()), "51");
}

TEST_F(GameEndTest, WithAnAdReadyTheResultOpensOnceAfterItCloses) {
  // The ad has to be loaded before the game ends, or the OK click would take the path without an
  // ad.
  ASSERT_TRUE(FramesUntil([&] { return Ad().IsLoaded(); }));
  EndWith(10);
  Click(Finish()._view->OkButton());
  EXPECT_FALSE(Finish().IsShow());
  EXPECT_FALSE(Result().IsShow());
  ASSERT_TRUE(ads_->CurrentOverlay().has_value());
  Frames(5);
  EXPECT_FALSE(Result().IsShow());  // not before the ad is gone

  ads_->CloseOverlay();
  ASSERT_TRUE(FramesUntil([&] { return Result().IsShow(); }));
  EXPECT_EQ(Shown(Result()._view->ScoreText()), "10");

  // A later ad closing does not bring the result screen back.
  Result().Close();
  // A second ad is shown apart from any finish panel. If the result screen were still waiting for
  // an ad to close, this one would open it again.
  ASSERT_TRUE(FramesUntil([&] { return Ad().IsLoaded(); }));
  ASSERT_TRUE(Ad().Show());
  ads_->CloseOverlay();
  // The condition never holds, so the wait uses up its limit of 20 and gives a wrong reopening
  // time to show.
  FramesUntil([] { return false; }, 20);
  EXPECT_FALSE(Result().IsShow());
}

TEST_F(GameEndTest, WithoutAnAdOrWhenItFailsTheResultStillOpens) {
  for (AdFillMode mode : {AdFillMode::NoFill, AdFillMode::FailOpen}) {
    SCOPED_TRACE(static_cast<int>(mode));
    // The mode is set before Reload() so that the reloaded scene starts under it.
    ads_->SetMode(mode);
    Reload();
    // In this mode the ad loads and fails only when it is shown. Without the wait, the case could
    // end up on the same path as NoFill.
    if (mode == AdFillMode::FailOpen) {
      ASSERT_TRUE(FramesUntil([&] { return Ad().IsLoaded(); }));
    }
    EndWith(3);
    Click(Finish()._view->OkButton());
    EXPECT_TRUE(FramesUntil([&] { return Result().IsShow(); }));
    EXPECT_FALSE(ads_->CurrentOverlay().has_value());
  }
}

TEST_F(GameEndTest, OnlyANewBestIsMarkedAndItPopsInWhileTheGameStandsStill) {
  save_->Save("StageScoreKey0-item", 50);
  EndWith(50);
  Result().Open();
  SceneObject* mark = Result()._view->NewBestMark();
  ASSERT_NE(mark, nullptr);
  EXPECT_FALSE(mark->ActiveInHierarchy());  // equal to the best is no new best

  Result().Close();
  Field().AddScore(1);
  Result().Open();
  EXPECT_TRUE(mark->ActiveInHierarchy());
  // Read before any frame has run since Open(), so this is the small size at which the pop begins.
  EXPECT_LT(mark->LocalScale().x, 0.5f);
  Frames(50);
  // The mark reaches full size although the time scale is 0, so its animation can't depend on
  // scaled time.
  EXPECT_EQ(engine_.TimeScale(), 0);
  EXPECT_FLOAT_EQ(mark->LocalScale().x, 1);
  EXPECT_EQ(save_->Load<int>("StageScoreKey0-item"), 51);

  // The stored best is 51 by now, equal to the score. Comparing again on the way back would find
  // no new best and hide the mark, so the first outcome has to be kept.
  Click(Result()._view->WatchBoardButton());
  Click(Board()._watchBoardView->BackResultButton());
  EXPECT_TRUE(mark->ActiveInHierarchy());
  EXPECT_EQ(save_->Load<int>("StageScoreKey0-item"), 51);
}

TEST_F(GameEndTest, WatchBoardAndBackKeepTheTextsAndStoreNothingAgain) {
  EndWith(70);
  Result().Open();
  ASSERT_EQ(save_->Load<int>("StageScoreKey0-item"), 70);
  save_->Save("StageScoreKey0-item", 5);  // a second store would overwrite this
  Click(Result()._view->WatchBoardButton());
  EXPECT_TRUE(Board().IsShow());
  EXPECT_FALSE(Result().IsShow());
  EXPECT_EQ(engine_.TimeScale(), 0);
  Click(Board()._watchBoardView->BackResultButton());
  EXPECT_FALSE(Board().IsShow());
  EXPECT_TRUE(Result().IsShow());
  EXPECT_EQ(Shown(Result()._view->ScoreText()), "70");
  EXPECT_EQ(Shown(Result()._view->BestScoreText()), "70");
  EXPECT_EQ(save_->Load<int>("StageScoreKey0-item"), 5);
}

TEST_F(GameEndTest, BonusTable) {
  const BonusCalculator calc;
  struct Case {
    int score, watermelons, scoreBonus, watermelonBonus;
  };
  // The score bonus is half the score, rounded down: 7 gives 3, and 1235 gives 617 just as 1234
  // does. Two watermelons give 1000.
  for (const Case c :
       {Case{0, 0, 0, 0}, Case{7, 0, 3, 0}, Case{1234, 2, 617, 1000}, Case{1235, 0, 617, 0}}) {
    EXPECT_EQ(calc.CalculateScoreBonus(c.score), c.scoreBonus) << c.score;
    EXPECT_EQ(calc.CalculateWatermelonBonus(c.watermelons), c.watermelonBonus);
  }
}

TEST_F(GameEndTest, RewardPaysWhenItOpens) {
  // A known balance, so the sum at the end doesn't rest on the initial money.
  SaveDataManager::Instance()->SaveMoney(100);
  EndWith(1234, 2);
  Result().Open();
  Click(Result()._view->OkButton());
  EXPECT_FALSE(Result().IsShow());
  ASSERT_TRUE(Reward().IsShow());
  EXPECT_EQ(Shown(Reward()._view->ScoreBonusText()), "617");
  EXPECT_EQ(Shown(Reward()._view->WatermelonBonusText()), "1000");
  // 617 for the score and 1000 for the watermelons make the 1617 added to the 100.
  EXPECT_EQ(save_->Load<int>("Money"), 100 + 1617);  // before OK is pressed
}

}  // namespace
}  // namespace zabo::test
