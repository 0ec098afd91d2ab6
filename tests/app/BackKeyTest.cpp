/*
 * Presses the back key on the game's screens and checks what answers it. A press goes to the
 * topmost open layer and is used up there, so each press closes one thing; with nothing left to
 * close, the screen itself decides: the title quits, a running game asks first, and other screens
 * return to the title. The tests run the game's real scenes and give the engine a frame after each
 * change, since presses, dialogs and scene loads take effect in frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdMobInterstitial.h"
#include "app/DialogPresenter.h"
#include "app/DialogView.h"
#include "app/MenuDialog.h"
#include "app/TitleBackButton.h"
#include "app/TitlePresenter.h"
#include "app/TitleView.h"
#include "bot/AutoplayBot.h"
#include "collection/CollectionPresenter.h"
#include "collection/CollectionView.h"
#include "collection/LevelupDialogPresenter.h"
#include "content/ItemArt.h"
#include "content/UiFactory.h"
#include "helpers/GameRunFixture.h"
#include "items/ItemDetailDialogPresenter.h"
#include "items/ItemMenuPresenter.h"
#include "items/ItemMenuView.h"
#include "platform/system/Localization.h"
#include "play/MainManager.h"
#include "play/PlayView.h"
#include "result/GameFinishPresenter.h"
#include "result/ResultPresenter.h"
#include "result/ResultView.h"
#include "result/RewardDialogPresenter.h"
#include "result/WatchBoardPresenter.h"
#include "result/WatchBoardView.h"
#include "save/SaveDataManager.h"

namespace zabo::test {
namespace {

using Mode = GameSettings::GameMode;

// The whole game in English, with the back key pressed as a player presses it: one press in
// one frame.
class BackKeyTest : public GameRunTest {
 protected:
  BackKeyTest() {
    auto texts = std::make_shared<Localization>();
    // The dialogs are checked by their English wording, so the real text table is loaded and the
    // language fixed before a scene is built.
    texts->LoadFile(Localization::DefaultTablePath());
    texts->SetLanguage(Localization::kEnglish);
    engine_.ProjectContainer().BindInstance<Localization>(texts);
    ItemArt::RegisterResources(engine_.GetResources());
  }

  void Back() {
    // The press is only queued here; the frame that follows hands it out.
    engine_.GetInput().QueueBack();
    engine_.Frame();
  }
  void Play(Mode mode) {
    BootToTitle();
    // The mode is chosen before the load, so that the scene is built for it.
    Settings()._GameMode(mode);
    engine_.LoadScene("MainScene");
    Frames(2);
    ASSERT_EQ(engine_.ActiveSceneName(), "MainScene");
  }
  MainManager& Field() { return *engine_.FindObjectOfType<MainManager>(); }
  std::vector<DialogView*> Dialogs() const { return engine_.FindObjectsOfType<DialogView>(); }
  // The one message dialog on screen and its text.
  std::string Asked() const {
    const auto shown = Dialogs();
    // Any number but one comes back as a readable text, such as "<0 dialogs>", so a failed
    // comparison shows what was on screen.
    if (shown.size() != 1) return "<" + std::to_string(shown.size()) + " dialogs>";
    return shown[0]->Description() ? shown[0]->Description()->Value() : "<no text>";
  }
};

TEST_F(BackKeyTest, OnTheTitleBackClosesOneLayerAtATimeAndThenQuits) {
  BootToTitle();
  auto* title = engine_.FindObjectOfType<TitlePresenter>();
  ASSERT_TRUE(engine_.Find("Settings Button")->GetComponent<Button>()->Click());
  // Opened after the settings and so above them; the presses below must take the layers off in the
  // reverse order.
  DialogPresenter::Instance()->ShowDialog("Saved", DialogPresenter::DialogType::OK);
  engine_.Frame();
  ASSERT_NE(engine_.Find("Settings"), nullptr);
  ASSERT_EQ(Dialogs().size(), 1u);

  Back();  // the message, above the settings
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_NE(engine_.Find("Settings"), nullptr);
  Back();
  EXPECT_EQ(engine_.Find("Settings"), nullptr);

  Press(title->_view->StartButton());
  ASSERT_TRUE(title->_menuDialog->IsShow());
  Back();
  EXPECT_FALSE(title->_menuDialog->IsShow());
  // Closing the menu must not start the game or leave it, as both are one press away on this
  // screen.
  EXPECT_FALSE(engine_.SceneLoadPending());
  EXPECT_FALSE(engine_.QuitRequested());

  Back();
  EXPECT_TRUE(engine_.QuitRequested());
  EXPECT_EQ(engine_.ActiveSceneName(), "Title");
}

TEST_F(BackKeyTest, OnAPhoneTheBareTitleLeavesBackToTheSystem) {
  BootToTitle();
  Input& input = engine_.GetInput();
  // With this switch on, a press that nobody takes is left to the system, and the title must not
  // ask to quit by itself.
  input.BackGoesToSystemUntaken(true);
  Press(engine_.FindObjectOfType<TitlePresenter>()->_view->StartButton());
  Back();
  EXPECT_FALSE(input.BackPressedThisFrame());  // the menu took it

  Back();
  EXPECT_TRUE(input.BackPressedThisFrame());  // nobody took it: the system's now
  EXPECT_FALSE(engine_.QuitRequested());
}

TEST_F(BackKeyTest, APlayFieldAsksFirstAndStandsStillWhileAsking) {
  Play(Mode::Normal);
  Back();
  EXPECT_EQ(Asked(), "Back to title?");
  // A time scale of 0 holds the game still while the question is up.
  EXPECT_EQ(engine_.TimeScale(), 0);
  // A tap beside the question lands on its backdrop, not in the box behind it.
  const Vec2 p = PlayView::WorldToPointer(engine_, {0, MainManager::kHoldHeight, 0});
  engine_.GetInput().QueueTap(p);
  engine_.Frame();
  // Still MOVE, so the tap did not reach the field.
  EXPECT_EQ(Field().GetGameState(), GameState::MOVE);

  Back();  // as No
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(engine_.TimeScale(), 1);
  EXPECT_EQ(engine_.ActiveSceneName(), "MainScene");
  EXPECT_FALSE(engine_.SceneLoadPending());

  Back();
  ASSERT_EQ(Dialogs().size(), 1u);
  // The No button must end just as the back key did above: time running again and the same scene.
  Press(Dialogs()[0]->NoButton());
  engine_.Frame();
  EXPECT_EQ(engine_.TimeScale(), 1);
  EXPECT_EQ(engine_.ActiveSceneName(), "MainScene");

  Back();
  ASSERT_EQ(Dialogs().size(), 1u);
  Press(Dialogs()[0]->YesButton());
  // Gives the requested load its frames before the scene name is read.
  Frames(2);
  EXPECT_EQ(engine_.ActiveSceneName(), "Title");
  EXPECT_FALSE(engine_.QuitRequested());
}

TEST_F(BackKeyTest, ItemPanelsCloseOneAtATimeBeforeTheFieldAsks) {
  Play(Mode::Item);
  auto& menu = *engine_.FindObjectOfType<ItemMenuPresenter>();
  auto& detail = *engine_.FindObjectOfType<ItemDetailDialogPresenter>();
  menu.Show();
  engine_.Frame();
  Back();
  EXPECT_FALSE(menu.IsShow());
  EXPECT_TRUE(Dialogs().empty());

  menu.Show();
  engine_.Frame();
  detail.Show(1);  // as a slot opens it: over the menu, which steps aside
  // Done by hand here, since the test opens the detail directly and no slot is there to hide the
  // menu.
  menu._view->Object().SetActive(false);
  engine_.Frame();
  Back();
  EXPECT_FALSE(detail.IsShow());
  // One press ends with neither panel on screen: the detail closes and the hidden menu does not
  // come back.
  EXPECT_FALSE(menu.IsShow());
  EXPECT_TRUE(Dialogs().empty());

  Back();
  EXPECT_EQ(Asked(), "Back to title?");
}

TEST_F(BackKeyTest, NothingAnswersWhileAFullScreenAdIsUp) {
  Play(Mode::Normal);
  auto& ad = *engine_.FindObjectOfType<AdMobInterstitial>();
  ASSERT_TRUE(FramesUntil([&] { return ad.IsLoaded(); }));
  ASSERT_TRUE(ad.Show());
  ASSERT_TRUE(sdk_.Network().CurrentOverlay().has_value());
  Back();
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_FALSE(engine_.GetInput().BackPressedThisFrame());  // not the system's either

  sdk_.Network().CloseOverlay();
  // A press kept from under the ad would open the question in this frame, and the next press would
  // close it as No; Asked would then give "<0 dialogs>".
  engine_.Frame();
  Back();
  EXPECT_EQ(Asked(), "Back to title?");
}

TEST_F(BackKeyTest, AfterTheGameEndsBackLeadsOnAndLosesNothing) {
  // Set before the scene loads its ad, so that no ad comes between the end of the game and the
  // result.
  sdk_.Network().SetMode(AdFillMode::NoFill);
  Play(Mode::Normal);
  auto& finish = *engine_.FindObjectOfType<GameFinishPresenter>();
  auto& result = *engine_.FindObjectOfType<ResultPresenter>();
  auto& board = *engine_.FindObjectOfType<WatchBoardPresenter>();
  auto& reward = *engine_.FindObjectOfType<RewardDialogPresenter>();
  // Taken before the score is added, so the later checks measure just this game's pay: 40 points
  // bring 20 coins.
  const int coins = SaveDataManager::Instance()->GetMoney();
  Field().AddScore(40);
  Field().SetGameState(GameState::GAMEOVER);
  engine_.Frame();
  ASSERT_TRUE(finish.IsShow());

  // An ended game never asks to be left.
  finish.Close();
  engine_.Frame();
  Back();
  EXPECT_TRUE(Dialogs().empty());
  // The panel was closed only to let a press reach the field; it is opened again so that the walk
  // starts where a player would be.
  finish.Open();
  engine_.Frame();

  Back();
  EXPECT_FALSE(finish.IsShow());
  EXPECT_TRUE(result.IsShow());
  Press(result._view->WatchBoardButton());
  engine_.Frame();
  Back();
  EXPECT_FALSE(board.IsShow());
  EXPECT_TRUE(result.IsShow());
  // From here a press leads forward: the result gives way to the reward dialog, and the coins are
  // already paid when it shows.
  Back();
  EXPECT_FALSE(result.IsShow());
  EXPECT_TRUE(reward.IsShow());
  EXPECT_EQ(SaveDataManager::Instance()->GetMoney(), coins + 20);
  Back();
  Frames(2);
  EXPECT_EQ(engine_.ActiveSceneName(), "Title");
  EXPECT_EQ(save_->Load<int>("StageScoreKey0-normal"), 40);
  // The same sum as before the last press, so leaving the reward dialog does not pay a second
  // time.
  EXPECT_EQ(SaveDataManager::Instance()->GetMoney(), coins + 20);
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(BackKeyTest, OtherScreensCloseTheirDialogThenGoBackToTheTitle) {
  BootToTitle();
  // Saved before the Collection scene is loaded, so the money is there when the level-up button is
  // pressed.
  save_->Save("Money", 5000);
  engine_.LoadScene("Collection");
  Frames(2);
  auto& collection = *engine_.FindObjectOfType<CollectionPresenter>();
  Press(collection._view->LevelUpButton());
  ASSERT_TRUE(collection._levelupDialogPresenter->IsShow());
  Back();
  EXPECT_FALSE(collection._levelupDialogPresenter->IsShow());
  EXPECT_EQ(engine_.ActiveSceneName(), "Collection");
  Back();
  // Back has run one frame already; this second one completes the load.
  Frames(1);
  EXPECT_EQ(engine_.ActiveSceneName(), "Title");

  // A screen made with the title-back button needs nothing more.
  engine_.RegisterScene({"Elsewhere", nullptr, [](Engine& e) {
                           SceneObject& canvas = UiFactory::Canvas(e, "Canvas", 0);
                           Button& back = UiFactory::MakeButton(e, canvas, "Back", RectTransform(),
                                                                "", UiFactory::ButtonStyle::Round);
                           // The link to its button is the one thing set on the component; the
                           // scene adds no back key handling of its own.
                           canvas.AddComponent<TitleBackButton>()._backButton = Ref<Button>(&back);
                         }});
  engine_.LoadScene("Elsewhere");
  Frames(2);
  Back();
  Frames(1);
  EXPECT_EQ(engine_.ActiveSceneName(), "Title");
  EXPECT_FALSE(engine_.QuitRequested());
}

TEST_F(BackKeyTest, TheBotAnswersTheQuestionAndPlaysOn) {
  Play(Mode::Normal);
  SceneObject& bot = engine_.CreateObject("Bot");
  bot.AddComponent<AutoplayBot>();
  // Keeps the bot alive if a scene changes, so a wrong answer would be seen in the scene name and
  // not as a missing bot.
  engine_.DontDestroyOnLoad(bot);
  Back();
  ASSERT_EQ(Dialogs().size(), 1u);
  // The open question holds the time scale at 0, so the bot's pause before answering cannot be
  // counted in scaled time.
  Frames(60);  // a moment to read it
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(engine_.ActiveSceneName(), "MainScene");
  EXPECT_EQ(engine_.TimeScale(), 1);
  // Reaching DROP shows that the bot took up play again, and did not merely close the dialog.
  EXPECT_TRUE(FramesUntil([&] { return Field().GetGameState() == GameState::DROP; }, 100));
}

}  // namespace
}  // namespace zabo::test
