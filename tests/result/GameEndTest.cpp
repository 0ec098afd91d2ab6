/*
 * Plays through the end of a game: the finish panel, an interstitial if one is ready, the result,
 * the watch board and the reward. Each test sets the score on the field, ends the game with
 * EndWith() and then moves from screen to screen by opening panels or raising button clicks. The
 * saved best score and the coins are the state that the screens share, so the tests check what is
 * stored as well as what is shown. The last test sends real pointer taps instead, to prove that
 * the field's buttons are out of reach.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdMobInterstitial.h"
#include "items/ItemMenuPresenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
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
  // The screens are looked up anew at each call, so a test that calls Reload() does not hold on to
  // objects of the scene before it.
  GameFinishPresenter& Finish() { return *engine_.FindObjectOfType<GameFinishPresenter>(); }
  ResultPresenter& Result() { return *engine_.FindObjectOfType<ResultPresenter>(); }
  RewardDialogPresenter& Reward() { return *engine_.FindObjectOfType<RewardDialogPresenter>(); }
  WatchBoardPresenter& Board() { return *engine_.FindObjectOfType<WatchBoardPresenter>(); }
  AdMobInterstitial& Ad() { return *engine_.FindObjectOfType<AdMobInterstitial>(); }
  // Ends the game with `score` and waits for the finish panel.
  void EndWith(int score, int watermelons = 0) {
    // The score is added to what the field already has, so the game ends with exactly `score` only
    // on a field that still stands at 0.
    Field().AddScore(score);
    Field().watermelonCount = watermelons;
    Field().SetGameState(GameState::GAMEOVER);
    // The panel is checked after one frame has run, not straight after the state change.
    engine_.Frame();
    ASSERT_TRUE(Finish().IsShow());
  }
  // Raises the click event directly, past the pointer and whatever lies over the button. A null
  // button fails the test but returns only from this helper, so the caller runs on.
  void Click(Button* button) {
    ASSERT_NE(button, nullptr);
    button->OnClick().Raise();
  }
  // A missing text gives a value that no expected score equals, so the comparison fails with a
  // readable message instead of a crash.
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
  // Open() compares and stores the score the field has at that moment, so opening again is enough
  // to take 51 over the stored 50.
  Result().Open();
  EXPECT_EQ(save_->Load<int>("StageScoreKey0-item"), 51);
  EXPECT_EQ(Shown(Result()._view->ScoreText()), "51");
  EXPECT_EQ(Shown(Result()._view->BestScoreText()), "51");
}

TEST_F(GameEndTest, WithAnAdReadyTheResultOpensOnceAfterItCloses) {
  // Without this wait the click on OK could come before an ad is ready, and the test would take
  // the path without one.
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
  ASSERT_TRUE(FramesUntil([&] { return Ad().IsLoaded(); }));
  ASSERT_TRUE(Ad().Show());
  ads_->CloseOverlay();
  // The condition can never hold, so the result is ignored: the call only gives a late reopening
  // some frames in which to show itself.
  FramesUntil([] { return false; }, 20);
  EXPECT_FALSE(Result().IsShow());
}

TEST_F(GameEndTest, WithoutAnAdOrWhenItFailsTheResultStillOpens) {
  for (AdFillMode mode : {AdFillMode::NoFill, AdFillMode::FailOpen}) {
    SCOPED_TRACE(static_cast<int>(mode));
    ads_->SetMode(mode);
    // The scene is built again under the new mode, which also gives the second round a fresh field
    // with a score of 0.
    Reload();
    // In this mode an ad does load and fails only when it is to open. Without the wait the round
    // could end up testing the case of no ad twice.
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
  // The mark starts small and grows to full size. The time scale is still 0 after the 50 frames,
  // so the growth cannot depend on scaled game time.
  EXPECT_LT(mark->LocalScale().x, 0.5f);
  Frames(50);
  EXPECT_EQ(engine_.TimeScale(), 0);
  EXPECT_FLOAT_EQ(mark->LocalScale().x, 1);
  EXPECT_EQ(save_->Load<int>("StageScoreKey0-item"), 51);

  // The best is now 51, equal to the score. A new comparison on the way back would find no new
  // best and hide the mark, so it has to keep the answer from the first opening.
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
  // The store holds 5 by now, so a best score read again on the way back would show 5 here.
  EXPECT_EQ(Shown(Result()._view->BestScoreText()), "70");
  EXPECT_EQ(save_->Load<int>("StageScoreKey0-item"), 5);
}

// The score bonus is half the score rounded down, so 7 gives 3 and both 1234 and 1235 give 617.
// Each watermelon adds 500, so two give 1000.
TEST_F(GameEndTest, BonusTable) {
  const BonusCalculator calc;
  struct Case {
    int score, watermelons, scoreBonus, watermelonBonus;
  };
  for (const Case c :
       {Case{0, 0, 0, 0}, Case{7, 0, 3, 0}, Case{1234, 2, 617, 1000}, Case{1235, 0, 617, 0}}) {
    EXPECT_EQ(calc.CalculateScoreBonus(c.score), c.scoreBonus) << c.score;
    EXPECT_EQ(calc.CalculateWatermelonBonus(c.watermelons), c.watermelonBonus);
  }
}

TEST_F(GameEndTest, RewardPaysWhenItOpens) {
  SaveDataManager::Instance()->SaveMoney(100);
  EndWith(1234, 2);
  Result().Open();
  Click(Result()._view->OkButton());
  EXPECT_FALSE(Result().IsShow());
  ASSERT_TRUE(Reward().IsShow());
  EXPECT_EQ(Shown(Reward()._view->ScoreBonusText()), "617");
  EXPECT_EQ(Shown(Reward()._view->WatermelonBonusText()), "1000");
  // Half of 1234 is 617 and two watermelons give 1000, so 1617 is added to the 100 coins saved at
  // the start.
  EXPECT_EQ(save_->Load<int>("Money"), 100 + 1617);  // before OK is pressed
}

// Every button the field shows during play (the restart, the item button and, in a build for
// testers, the debug button), and those of the item menu left open as the game ends, tapped
// through the pointer on every screen of a finished game: none of them may act, or a restart
// behind the watch board throws away an unpaid reward.
TEST_F(GameEndTest, FieldButtonsDoNothingBehindAnyGameEndScreenAndTheRewardIsPaidOnce) {
  auto middle = [](Button& b) {
    const Rect r = b.Object().GetComponent<RectTransform>()->CanvasRect();
    return Vec2{r.x + r.w / 2, r.y + r.h / 2};
  };
  Button* itemButton = engine_.Find("Item Button")->GetComponent<Button>();
  // The menu is opened by a tap while the game still runs, so that its cards are active when the
  // buttons are collected below.
  engine_.GetInput().QueueTap(middle(*itemButton));
  Frames(1);
  ASSERT_TRUE(engine_.FindObjectOfType<ItemMenuPresenter>()->IsShow());

  struct FieldButton {
    std::string name;
    Vec2 middle;
    Ref<Button> button;
  };
  // Taken before the game ends. The middles are kept as values, so a tap can still be aimed at the
  // spot where a button stood after a screen has hidden or covered it.
  std::vector<FieldButton> buttons;
  for (Button* b : engine_.FindObjectsOfType<Button>())
    if (b->Object().ActiveInHierarchy())
      buttons.push_back({b->Object().Name(), middle(*b), Ref<Button>(b)});
  // A screen's own button over the spot takes the press, as it should: no field button is
  // reached there.
  auto screenButtonAt = [&](Vec2 p) {
    // Buttons collected above are told apart by identity, not by name. Left and top edges count as
    // inside and right and bottom edges as outside, so a point on the border of two adjoining
    // buttons belongs to one of them.
    for (Button* b : engine_.FindObjectsOfType<Button>()) {
      const bool field = std::any_of(buttons.begin(), buttons.end(),
                                     [&](const FieldButton& f) { return f.button.Get() == b; });
      const Rect r = b->Object().GetComponent<RectTransform>()->CanvasRect();
      if (!field && b->Object().ActiveInHierarchy() && p.x >= r.x && p.x < r.x + r.w &&
          p.y >= r.y && p.y < r.y + r.h)
        return true;
    }
    return false;
  };
  auto count = [&](const std::string& name) {
    return std::count_if(buttons.begin(), buttons.end(),
                         [&](const FieldButton& b) { return b.name == name; });
  };
  // With an empty or partial list the presses below would pass without proving anything, so the
  // buttons that matter are counted first.
  ASSERT_EQ(count("Retry Button"), 1);
  ASSERT_EQ(count("Item Button"), 1);
  ASSERT_EQ(count("Card"), 4);  // the item menu's slots

  // What a press could change: the scene (a restart makes a new field), which panels show,
  // the ad on screen and the coins.
  Ref<MainManager> game(&Field());
  // Folds all of this into one string, so a single comparison catches a change in any part and a
  // failure prints both states in full.
  auto state = [&] {
    std::string s = game ? "field" : "restarted";
    for (RectTransform* r : engine_.FindObjectsOfType<RectTransform>())
      if (r->Object().ActiveInHierarchy()) s += " " + r->Object().Name();
    s += ads_->CurrentOverlay() ? " ad" : " no ad";
    return s + " coins=" + std::to_string(save_->Load<int>("Money"));
  };
  auto pressEverything = [&](const char* screen) {
    SCOPED_TRACE(screen);
    // Taken once for each screen, so every press is held against the state before the first one.
    const std::string before = state();
    for (const FieldButton& b : buttons) {
      if (screenButtonAt(b.middle)) continue;
      SCOPED_TRACE(b.name);
      engine_.GetInput().QueueTap(b.middle);
      Frames(2);  // a scene load waits for the next frame
      // A failed assertion leaves only this lambda, so the calls are wrapped in
      // ASSERT_NO_FATAL_FAILURE to end the test as well.
      ASSERT_EQ(state(), before);
    }
  };

  SaveDataManager::Instance()->SaveMoney(100);
  ASSERT_TRUE(FramesUntil([&] { return Ad().IsLoaded(); }));
  EndWith(1234, 2);
  ASSERT_NO_FATAL_FAILURE(pressEverything("game finish"));
  Click(Finish()._view->OkButton());
  ASSERT_TRUE(ads_->CurrentOverlay().has_value());
  Frames(1);  // the first frame under the ad, before any tap can come
  ASSERT_NO_FATAL_FAILURE(pressEverything("interstitial"));
  ads_->CloseOverlay();
  ASSERT_TRUE(FramesUntil([&] { return Result().IsShow(); }));
  ASSERT_NO_FATAL_FAILURE(pressEverything("result"));
  Click(Result()._view->WatchBoardButton());
  ASSERT_TRUE(Board().IsShow());
  ASSERT_NO_FATAL_FAILURE(pressEverything("watch board"));
  Click(Board()._watchBoardView->BackResultButton());
  ASSERT_TRUE(Result().IsShow());
  ASSERT_NO_FATAL_FAILURE(pressEverything("result again"));
  Click(Result()._view->OkButton());
  ASSERT_TRUE(Reward().IsShow());
  ASSERT_NO_FATAL_FAILURE(pressEverything("reward"));
  // The sum is 100 + 617 + 1000 = 1717. A reward paid twice would leave 3334, an unpaid one 100.
  EXPECT_EQ(save_->Load<int>("Money"), 100 + 1234 / 2 + 500 * 2);
}

}  // namespace
}  // namespace zabo::test
