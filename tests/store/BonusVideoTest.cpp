/*
 * Drives the bonus video flow from button presses through frames to what the player sees: the
 * panel, the question in its dialog, then a video, a message or the way back. Terms and the
 * watched count are put in place before the store opens, while the diamonds and the count are read
 * back from the save. The simulated network answers from a worker thread in real time, so waits
 * alternate short sleeps with frames and give up after a bound.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/DialogPresenter.h"
#include "app/DialogView.h"
#include "app/GameConstants.h"
#include "platform/system/Localization.h"
#include "store/AdditionalPointView.h"
#include "store/StoreFixture.h"

namespace zabo::test {
namespace {

class BonusVideoTest : public StoreTest {
 protected:
  AdditionalPointPresenter& Bonus() { return *store_->_additionalPointPresenter; }
  AdditionalPointView& BonusView() { return *Bonus().Object().GetComponent<AdditionalPointView>(); }
  // The result is whatever dialog the panel has open after the press, so it can be null. The check
  // inside is an EXPECT because gtest's ASSERT macros need a function that returns void.
  DialogPresenter* AskForVideo() {
    Press(View().RewardButton());
    EXPECT_TRUE(Bonus().IsShow());
    Press(BonusView().MovieButton());
    return Bonus().OpenDialog();
  }
  std::string Message(DialogPresenter* dialog) {
    return dialog->_dialogView->Description()->Value();
  }
  // A null button counts as not shown, so a check that a button is hidden also passes when the
  // dialog has none.
  bool Shows(Button* button) { return button && button->Object().ActiveSelf(); }

  void UseTerms(const std::string& limit) {
    // A single backslash-n here ends a table row, while the doubled one puts a backslash and an n
    // into the cell as two characters.
    terms_->LoadText("Term,English\nPointDialogLimitText," + limit +
                     "\nPointDialogAdditionalPointText,Get {0}!\\nnow\n"
                     "PointDialogTomorrowText,All watched.\n");
    engine_.ProjectContainer().BindInstance<Localization>(terms_);
  }
  std::shared_ptr<Localization> terms_ = std::make_shared<Localization>();
};

TEST_F(BonusVideoTest, TheQuestionSaysTheBonusAndHowManyVideosWereWatched) {
  UseTerms("\\n{0}/{1} watched");
  Open({});
  DialogPresenter* dialog = AskForVideo();
  ASSERT_NE(dialog, nullptr);
  // The limit line's backslash-n breaks the line; the lead line's stays as written.
  EXPECT_EQ(Message(dialog), "Get 1!\\nnow\n0/5 watched");
  EXPECT_TRUE(Shows(dialog->_dialogView->YesButton()));
  EXPECT_FALSE(Shows(dialog->_dialogView->OKButton()));
}

TEST_F(BonusVideoTest, WithEveryVideoWatchedItOnlyTellsSo) {
  UseTerms("\\n{0}/{1} watched");
  // Five is the limit itself, so no video is left to offer and the dialog has OK in place of Yes.
  save_->Save("WatchPointAddedVideoTimes", 5);
  Open({});
  DialogPresenter* dialog = AskForVideo();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Message(dialog), "All watched.\n5/5 watched");
  EXPECT_TRUE(Shows(dialog->_dialogView->OKButton()));
  EXPECT_FALSE(Shows(dialog->_dialogView->YesButton()));
}

TEST_F(BonusVideoTest, NoChangesNothingAndYesStartsTheVideo) {
  Open({});
  DialogPresenter* dialog = AskForVideo();
  Press(dialog->_dialogView->NoButton());
  Frames(1);
  EXPECT_TRUE(Bonus().IsShow());
  EXPECT_EQ(save_->Load<int>("WatchPointAddedVideoTimes", 0), 0);

  // The simulated network answers from its worker, in real time.
  for (int i = 0; i < 200 && !store_->_adMobRewardVideo->IsLoaded(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Frames(1);
  }
  ASSERT_TRUE(store_->_adMobRewardVideo->IsLoaded());
  // The first dialog was answered with No, so the question is asked again and its new pointer
  // replaces the old one.
  dialog = AskForVideo();
  Press(dialog->_dialogView->YesButton());
  EXPECT_FALSE(Bonus().IsShow());
  EXPECT_TRUE(sdk_.Network().CurrentOverlay().has_value());
}

TEST_F(BonusVideoTest, BackClosesTheQuestionThenThePanelThenLeavesTheStore) {
  Open({});
  AskForVideo();
  auto back = [&] {
    engine_.GetInput().QueueBack();
    Frames(1);
  };
  back();
  EXPECT_EQ(Bonus().OpenDialog(), nullptr);
  EXPECT_TRUE(Bonus().IsShow());
  back();
  EXPECT_FALSE(Bonus().IsShow());
  EXPECT_EQ(engine_.ActiveSceneName(), "Shop");
  back();
  // Leaving loads another scene, so one more frame passes before its name is checked.
  Frames(1);
  EXPECT_EQ(engine_.ActiveSceneName(), "Title");
}

// Whether no video is there to show or one fails to open, the player who said Yes is told.
TEST_F(BonusVideoTest, AVideoThatCannotPlaySaysSo) {
  for (const AdFillMode mode : {AdFillMode::NoFill, AdFillMode::FailOpen}) {
    SCOPED_TRACE(static_cast<int>(mode));
    sdk_.Network().SetMode(mode);
    Open({});
    // A video that fails to open must first have loaded, or Yes would meet the same
    // nothing-to-show case as NoFill. Under NoFill there is nothing to wait for.
    if (mode == AdFillMode::FailOpen) {
      for (int i = 0; i < 200 && !store_->_adMobRewardVideo->IsLoaded(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Frames(1);
      }
    }
    Press(AskForVideo()->_dialogView->YesButton());
    DialogView* told = nullptr;
    for (int i = 0; i < 200 && !told; ++i) {  // a failure to open comes from the network's worker
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Frames(1);
      // The search takes any DialogView, so the question's own dialog must be gone once the first
      // frame has run.
      told = engine_.FindObjectOfType<DialogView>();
    }
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->Description()->Value(), AdditionalPointPresenter::kVideoFailedMessage);
    EXPECT_TRUE(Shows(told->OKButton()));
    Press(told->OKButton());
    Frames(1);
    // Open saved zero diamonds, so any other number would mean a reward for a video that never
    // played.
    EXPECT_EQ(save_->Load<int>("Diamond"), 0);
  }
}

}  // namespace
}  // namespace zabo::test
