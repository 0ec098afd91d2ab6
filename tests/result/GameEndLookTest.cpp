#include <gtest/gtest.h>

#include "helpers/FrameCapture.h"
#include "platform/render/Bitmap.h"
#include "platform/ui/RectTransform.h"
#include "play/PlayFieldFixture.h"
#include "result/GameFinishPresenter.h"
#include "result/ResultPresenter.h"
#include "result/ResultView.h"
#include "result/RewardDialogPresenter.h"
#include "scenes/SafeArea.h"

namespace zabo::test {
namespace {

// Renders each overlay of a finished game offscreen and checks that its panel is drawn: the
// middle of the screen turns into the panel's off-white, the field above it is dimmed.
// ZABO_KEEP_SCREENSHOT=DIR keeps the pictures for a look.
class GameEndLookTest : public PlayFieldTest {
 protected:
  Bitmap Capture(const std::string& name) { return CaptureFrame(engine_, name); }
  int PanelMiddle() { return static_cast<int>((1920 - SafeArea::BannerHeight(engine_)) / 2); }
  static bool OffWhite(Rgba8 p) { return p.r > 240 && p.g > 235 && p.b > 225; }
};

TEST_F(GameEndLookTest, EachOverlayShowsItsPanel) {
  Field().AddScore(1234);
  Field().watermelonCount = 2;
  Field().SetGameState(GameState::GAMEOVER);
  engine_.Frame();
  auto& finish = *engine_.FindObjectOfType<GameFinishPresenter>();
  auto& result = *engine_.FindObjectOfType<ResultPresenter>();
  auto& reward = *engine_.FindObjectOfType<RewardDialogPresenter>();

  struct Step {
    const char* name;
    std::function<void()> show;
  };
  for (const Step& step : {Step{"finish", [] {}},
                           Step{"result",
                                [&] {
                                  finish.Close();
                                  result.Open();
                                }},
                           Step{"reward", [&] {
                                  result.Close();
                                  reward.Open();
                                }}}) {
    SCOPED_TRACE(step.name);
    step.show();
    const Bitmap image = Capture(step.name);
    ASSERT_EQ(image.Width(), 1080);
    // The panel's margin, left of its rows, halfway down the part the banner leaves.
    EXPECT_TRUE(OffWhite(image.At(145, PanelMiddle())));
    EXPECT_FALSE(OffWhite(image.At(540, 60)));  // dimmed background above the panel
  }
}

TEST_F(GameEndLookTest, ANewBestMarkSitsBetweenTheBestScoreAndTheButtons) {
  Field().AddScore(1234);
  Field().SetGameState(GameState::GAMEOVER);
  engine_.Frame();
  engine_.FindObjectOfType<GameFinishPresenter>()->Close();
  auto& result = *engine_.FindObjectOfType<ResultPresenter>();
  result.Open();
  for (int i = 0; i < 50; ++i) engine_.Frame();  // the pop is over
  const Bitmap image = Capture("result-new-best");

  auto rect = [](Component* widget) {
    return widget->Object().GetComponent<RectTransform>()->CanvasRect();
  };
  const Rect mark = result._view->NewBestMark()->GetComponent<RectTransform>()->CanvasRect();
  const Rect best = rect(result._view->BestScoreText());
  const Rect ok = rect(result._view->OkButton());
  EXPECT_GE(mark.y, best.y + best.h);
  EXPECT_LE(mark.y + mark.h, ok.y);
  const Rgba8 middle =
      image.At(static_cast<int>(mark.x + 20), static_cast<int>(mark.y + mark.h / 2));
  EXPECT_GT(middle.r, 200);  // the coral badge
  EXPECT_LT(middle.b, 140);
}

// Without a new best the panel closes up: the buttons stand as near the rows as they stand to
// the mark when there is one, with no empty band between.
TEST_F(GameEndLookTest, WithoutANewBestThePanelClosesUpAroundTheRows) {
  Field().SetGameState(GameState::GAMEOVER);  // 0 points: not above the best of 0
  engine_.Frame();
  engine_.FindObjectOfType<GameFinishPresenter>()->Close();
  auto& result = *engine_.FindObjectOfType<ResultPresenter>();
  result.Open();
  Capture("result-no-best");
  ASSERT_FALSE(result._view->NewBestMark()->ActiveSelf());
  auto rect = [](Component* widget) {
    return widget->Object().GetComponent<RectTransform>()->CanvasRect();
  };
  const Rect best = rect(result._view->BestScoreText());
  const Rect ok = rect(result._view->OkButton());
  EXPECT_GE(ok.y, best.Bottom() + 20);
  EXPECT_LE(ok.y, best.Bottom() + 50);
}

}  // namespace
}  // namespace zabo::test
