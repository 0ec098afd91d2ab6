/*
 * Builds the screens that follow a finished game and wires them into one flow. Each screen is a
 * layer on a shared canvas with a view that holds its buttons and texts; the presenters sit on the
 * play field's object and hold the views. The finish presenter leads to the result, and the result
 * to the reward dialog or to the watch board, which leads back to the result. The field's own
 * controls are put away through a listener on the same finish presenter.
 */
#include "scenes/GameEndOverlays.h"

#include <vector>

#include "ads/AdMobInterstitial.h"
#include "app/BackLayer.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/CloseUp.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/MainManager.h"
#include "result/GameFinishPresenter.h"
#include "result/GameFinishView.h"
#include "result/ResultPresenter.h"
#include "result/ResultView.h"
#include "result/RewardDialogPresenter.h"
#include "result/RewardDialogView.h"
#include "result/WatchBoardPresenter.h"
#include "result/WatchBoardView.h"
#include "scenes/SafeArea.h"
#include "scenes/SceneText.h"
#include "scenes/SoundSceneParts.h"
#include "scenes/UiDialog.h"

namespace zabo {
namespace {

using namespace UiFactory;

constexpr float kPanelWidth = 860;

// Spans 56 to 166 from the panel's top, so content below it starts lower; the first rows here
// begin at 210.
Text& Title(Engine& engine, SceneObject& panel, const std::string& term) {
  auto& title = Label(engine, panel, "Title",
                      RectTransform({0.5f, 0}, {0, 56}, {kPanelWidth - 120, 110}, {0.5f, 0}),
                      SceneText(engine, term), 72, kCoral);
  title.Bold(true);
  return title;
}

// A caption on the left and a value on the right, on one line of a panel.
Text& Row(Engine& engine, SceneObject& panel, float y, const std::string& term, int valueSize) {
  // The term is both the row's object name and the key of its caption text.
  SceneObject& row = UiFactory::Rect(
      engine, panel, term, RectTransform({0.5f, 0}, {0, y}, {kPanelWidth - 140, 110}, {0.5f, 0}));
  row.AddComponent<Image>(RoundedSprite(kCard, 28, false), Color::White(), false);
  // In a row 720 wide the caption may reach from 36 to 420 and the value from 300 to 684. The two
  // spans share 120 units and are kept apart by their opposite alignment, so a long translation
  // has to be checked against a long number.
  Label(engine, row, "Caption", RectTransform::Stretched(36, 0, 300, 0), SceneText(engine, term),
        42, kBrown, TextAlign::MiddleLeft);
  auto& value = Label(engine, row, "Value", RectTransform::Stretched(300, 0, 36, 0), "0", valueSize,
                      kBrown, TextAlign::MiddleRight);
  value.Bold(true);
  return value;
}

}  // namespace

void BuildGameEndOverlays(Engine& engine, MainManager& field, GameFinishPresenter& finish,
                          AdMobInterstitial& interstitial) {
  SceneObject& canvas = UiFactory::Canvas(engine, "Game End Canvas", 10);
  // Each Dialog call below points this at its own new panel, so everything that belongs to one
  // panel must be added before the next call.
  SceneObject* panel = nullptr;

  // The game-finish panel.
  SceneObject& finishLayer = Dialog(engine, canvas, "Game Finish", {kPanelWidth, 520}, &panel);
  Title(engine, *panel, "GameOverTitle");
  Label(engine, *panel, "Message",
        RectTransform({0.5f, 0}, {0, 180}, {kPanelWidth - 140, 120}, {0.5f, 0}),
        SceneText(engine, "GameOverMessage"), 44);
  Button& finishOk = MakeButton(engine, *panel, "OK Button",
                                RectTransform({0.5f, 1}, {0, -56}, {420, 150}, {0.5f, 1}),
                                SceneText(engine, "OK"), ButtonStyle::Primary);
  auto& finishView = finishLayer.AddComponent<GameFinishView>();
  finishView._okButton = Ref<Button>(&finishOk);
  // Back on any of these screens is their way on: a game that has ended is never thrown away.
  BackLayer::AnswerWith(finishLayer, finishOk);

  // The result screen.
  SceneObject& resultLayer = Dialog(engine, canvas, "Result", {kPanelWidth, 980}, &panel);
  Title(engine, *panel, "ResultTitle");
  Text& score = Row(engine, *panel, 210, "ResultScore", 72);
  Text& best = Row(engine, *panel, 350, "ResultBest", 56);
  // The second row ends at 350 + 110 = 460, and the mark covers 486 to 566.
  SceneObject& newBest = UiFactory::Rect(engine, *panel, "New Best",
                                         RectTransform({0.5f, 0}, {0, 486}, {440, 80}, {0.5f, 0}));
  newBest.AddComponent<Image>(RoundedSprite(kCoral, 40, true), Color::White(), false);
  Label(engine, newBest, "Label", RectTransform::Stretched(20, 0, 20, 4),
        SceneText(engine, "ResultNewBest"), 46, Color::White())
      .Bold(true);
  newBest.SetActive(false);
  // Without a new best the buttons move up to the rows: the mark's height and the gap above it.
  panel->AddComponent<CloseUp>(newBest, 106);
  // 230 is the lower button's 56 margin and 150 height with a gap of 24.
  Button& resultOk = MakeButton(engine, *panel, "OK Button",
                                RectTransform({0.5f, 1}, {0, -230}, {640, 150}, {0.5f, 1}),
                                SceneText(engine, "ResultToReward"), ButtonStyle::Primary);
  Button& watch = MakeButton(engine, *panel, "Watch Board Button",
                             RectTransform({0.5f, 1}, {0, -56}, {640, 150}, {0.5f, 1}),
                             SceneText(engine, "ResultWatchBoard"), ButtonStyle::Secondary);
  auto& resultView = resultLayer.AddComponent<ResultView>();
  resultView._okButton = Ref<Button>(&resultOk);
  resultView._watchBoardButton = Ref<Button>(&watch);
  resultView._scoreText = Ref<Text>(&score);
  resultView._bestScoreText = Ref<Text>(&best);
  resultView._newBestMark = Ref<SceneObject>(&newBest);
  // The back key goes on to the reward and not to the board, so pressing it repeatedly moves the
  // flow forward.
  BackLayer::AnswerWith(resultLayer, resultOk);

  // The watch board: the frozen field in full view, with only the way back.
  SceneObject& boardLayer =
      UiFactory::Rect(engine, canvas, "Watch Board", RectTransform::Stretched());
  Button& back =
      MakeButton(engine, SafeArea::AboveBanner(engine, boardLayer), "Back Button",
                 RectTransform({0.5f, 1}, {0, -SafeArea::kEdgeMargin}, {560, 150}, {0.5f, 1}),
                 SceneText(engine, "WatchBoardBack"), ButtonStyle::Secondary);
  // The other layers come from Dialog; this one has to be switched off by hand, or its button
  // would show from the start of the game.
  boardLayer.SetActive(false);
  auto& boardView = boardLayer.AddComponent<WatchBoardView>();
  boardView._backResultButton = Ref<Button>(&back);
  BackLayer::AnswerWith(boardLayer, back);

  // The reward dialog.
  SceneObject& rewardLayer = Dialog(engine, canvas, "Reward Dialog", {kPanelWidth, 760}, &panel);
  Title(engine, *panel, "RewardTitle");
  // The rows use the same 210 and 350 as the result screen, so the figures keep their places from
  // one panel to the next.
  Text& scoreBonus = Row(engine, *panel, 210, "RewardScoreBonus", 56);
  Text& melonBonus = Row(engine, *panel, 350, "RewardWatermelonBonus", 56);
  Button& rewardOk = MakeButton(engine, *panel, "OK Button",
                                RectTransform({0.5f, 1}, {0, -56}, {420, 150}, {0.5f, 1}),
                                SceneText(engine, "OK"), ButtonStyle::Primary);
  auto& rewardView = rewardLayer.AddComponent<RewardDialogView>();
  rewardView._okButton = Ref<Button>(&rewardOk);
  rewardView._scoreBonusText = Ref<Text>(&scoreBonus);
  rewardView._watermelonBonusText = Ref<Text>(&melonBonus);
  BackLayer::AnswerWith(rewardLayer, rewardOk);

  // The presenters sit on the play field's object; each links to the next step of the flow.
  SceneObject& host = field.Object();
  // All three are created before the links are made, because the result and the board point at
  // each other. `finish` comes from the caller and gets its links last.
  auto& reward = host.AddComponent<RewardDialogPresenter>();
  reward._view = Ref<RewardDialogView>(&rewardView);
  reward._mainManager = Ref<MainManager>(&field);
  auto& result = host.AddComponent<ResultPresenter>();
  auto& board = host.AddComponent<WatchBoardPresenter>();
  result._view = Ref<ResultView>(&resultView);
  result._mainManager = Ref<MainManager>(&field);
  result._rewardDialogPresenter = Ref<RewardDialogPresenter>(&reward);
  result._watchBoardPresenter = Ref<WatchBoardPresenter>(&board);
  board._watchBoardView = Ref<WatchBoardView>(&boardView);
  board._resultPresenter = Ref<ResultPresenter>(&result);
  finish._view = Ref<GameFinishView>(&finishView);
  finish._resultPresenter = Ref<ResultPresenter>(&result);
  // The finish presenter is the one step of the flow that is given the interstitial.
  finish._adMobInterstitial = Ref<AdMobInterstitial>(&interstitial);
  ConnectGameEndSounds(finish, reward);
}

// Copies the controls into links of its own, since the array behind an initializer list is gone
// once the caller's statement ends. Null entries are dropped here, which lets the caller pass its
// debug controls without asking whether they exist.
void PutAwayAtGameEnd(GameFinishPresenter& finish, std::initializer_list<SceneObject*> controls) {
  std::vector<Ref<SceneObject>> links;
  for (SceneObject* control : controls)
    if (control) links.emplace_back(control);
  // The listener keeps its own copy of the links and tests each again when it runs, as a control
  // may have been destroyed since. It only switches off; nothing here turns the controls on again.
  finish.OnOpened.Add([links] {
    for (const Ref<SceneObject>& control : links)
      if (control) control->SetActive(false);
  });
}

}  // namespace zabo
