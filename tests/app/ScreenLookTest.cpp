#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ads/AdMobInterstitial.h"
#include "app/DialogPresenter.h"
#include "app/DialogView.h"
#include "app/MenuDialog.h"
#include "app/TitlePresenter.h"
#include "app/TitleView.h"
#include "collection/LevelupDialogPresenter.h"
#include "content/GameContent.h"
#include "helpers/FrameCapture.h"
#include "helpers/GameRunFixture.h"
#include "helpers/LookChecks.h"
#include "helpers/LookLanguages.h"
#include "helpers/ScreenShapes.h"
#include "items/ItemButton.h"
#include "items/ItemMenuPresenter.h"
#include "items/ItemMenuView.h"
#include "items/Player.h"
#include "platform/Presentation.h"
#include "platform/ads/SimulatedAdScreen.h"
#include "platform/render/Camera.h"
#include "platform/render/CanvasShape.h"
#include "platform/render/Letterbox.h"
#include "platform/system/Localization.h"
#include "platform/ui/Canvas.h"
#include "play/MainManager.h"
#include "promo/AndroidReviewDialogPresenter.h"
#include "promo/Review.h"
#include "result/GameFinishPresenter.h"
#include "result/GameFinishView.h"
#include "result/ResultPresenter.h"
#include "result/ResultView.h"
#include "result/WatchBoardPresenter.h"
#include "result/WatchBoardView.h"
#include "scenes/PlayFieldLayout.h"
#include "scenes/SafeArea.h"

namespace zabo::test {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The whole game, booted with its banner and walked through every screen, in each language, on
// the canvas of each screen's shape (LookShapes) and, where the shape has no notch, in a window
// of that shape too: on no screen does a button lie under the banner, near an edge of the safe
// area, or a text get clipped, and the window shows the canvas whole with no bars.
// ZABO_KEEP_SCREENSHOT=DIR keeps every picture (title-English-Phone390x844.png,
// result-Japanese-Window1024x768-window.png, ...).
class ScreenLookTest : public GameRunTest,
                       public ::testing::WithParamInterface<std::tuple<std::string, ScreenShape>> {
 protected:
  ScreenLookTest() {
    CanvasShape::UseScreen(Shape().size, Shape().safe);
    GameContent::RegisterResources(engine_.GetResources());
    texts_->LoadFile(Localization::DefaultTablePath());
    texts_->SetLanguage(Language());
    engine_.ProjectContainer().BindInstance<Localization>(texts_);
    // What the presentation adds to a run that draws: the simulated ads on screen.
    SimulatedAdScreen::Create(engine_, GameContent::AdLook());
  }

  ~ScreenLookTest() override { CanvasShape::Reset(); }

  static std::string Language() { return std::get<0>(GetParam()); }
  static const ScreenShape& Shape() { return std::get<1>(GetParam()); }
  // A desktop window has no safe insets; one of a portrait canvas's shape is half its size.
  static bool InWindow() { return Shape().safe == Insets{}; }
  static Vec2 WindowSize() {
    return Shape().size.x > 1000 && Shape().size.y > 1000 ? Shape().size * 0.5f : Shape().size;
  }

  std::vector<Rect> Banners() { return BannerStrips(sdk_.Network()); }
  SceneObject& Named(const char* name) {
    SceneObject* object = engine_.Find(name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }

  // Draws the screen as it stands and checks it, on the canvas or in the window.
  void Look(const std::string& screen) {
    SCOPED_TRACE(screen);
    const std::string name = screen + "-" + Language() + "-" + Shape().name;
    const std::vector<Rect> banners = Banners();
    ASSERT_FALSE(banners.empty()) << "the banner shows on every screen";
    const Bitmap canvas = CaptureFrame(engine_, name);
    EXPECT_EQ(LookFaults(engine_, banners), std::vector<std::string>{});
    ASSERT_EQ(canvas.Width(), static_cast<int>(CanvasShape::Size().x));
    ASSERT_EQ(canvas.Height(), static_cast<int>(CanvasShape::Size().y));
    if (InWindow()) {
      const Vec2 size = WindowSize();
      ExpectWindowShows(CaptureWindow(engine_, static_cast<int>(size.x), static_cast<int>(size.y),
                                      name + "-window"),
                        canvas, banners);
    }
  }

  // The window is filled by the canvas, corner to corner at one scale, and every control and the
  // banner look as they do on the canvas: nothing of the window covers them.
  void ExpectWindowShows(const Bitmap& window, const Bitmap& canvas,
                         const std::vector<Rect>& banners) {
    ASSERT_EQ(window.Width(), static_cast<int>(WindowSize().x));
    const Letterbox box = Letterbox::Fit(WindowSize(), CanvasShape::Size());
    ExpectNear(box.offset, {0, 0}, 1);  // no bars
    EXPECT_EQ(window.Height(), static_cast<int>(WindowSize().y));
    auto same = [&](const Rect& r, const std::string& what) {
      const Rect w = box.CanvasToDrawable(r);
      const Color a = canvas.Average(static_cast<int>(r.x), static_cast<int>(r.y),
                                     static_cast<int>(r.w), static_cast<int>(r.h));
      const Color b = window.Average(static_cast<int>(w.x), static_cast<int>(w.y),
                                     static_cast<int>(w.w), static_cast<int>(w.h));
      EXPECT_LT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 0.08f) << what;
    };
    // The rows at the top and the bottom are the game's own, as on the canvas.
    for (const float y : {0.0f, CanvasShape::Size().y - 4})
      same(Rect{0, y, CanvasShape::Size().x, 4}, "edge row");
    for (const Rect& banner : banners) same(banner, "banner");
    engine_.ForEachObject([&](SceneObject& object) {
      if (!object.ActiveInHierarchy() || !object.GetComponent<Selectable>()) return;
      same(object.GetComponent<RectTransform>()->CanvasRect(), object.Name());
    });
  }

  std::shared_ptr<Localization> texts_ = std::make_shared<Localization>();
};

TEST_P(ScreenLookTest, EveryScreenKeepsItsButtonsAboveTheBannerAndItsTextsWhole) {
  BootToTitle();
  ASSERT_TRUE(FramesUntil([&] { return !Banners().empty(); }));
  // The screens leave free exactly the strip that the banner takes, on the safe area's bottom
  // edge, across the whole canvas.
  EXPECT_FLOAT_EQ(Banners()[0].Bottom(), CanvasShape::SafeRect().Bottom());
  EXPECT_FLOAT_EQ(Banners()[0].h, SafeArea::BannerHeight(engine_));
  EXPECT_FLOAT_EQ(Banners()[0].w, CanvasShape::Size().x);
  auto& title = *engine_.FindObjectOfType<TitlePresenter>();
  Look("title");
  Press(title._view->StartButton());
  Look("mode-menu");
  title._menuDialog->Object().SetActive(false);  // it has no way out but a choice
  Press(Named("Settings Button").GetComponent<Button>());
  Look("settings");
  Named("Settings").SetActive(false);
  auto& review = *engine_.FindObjectOfType<Review>();
  review._androidReviewDialogPresenter->Show("", review);
  Look("review-question");
  review._androidReviewDialogPresenter->Object().SetActive(false);

  Press(title._view->CollectionButton());
  Frames(2);
  ASSERT_EQ(engine_.ActiveSceneName(), "Collection");
  Look("collection");
  engine_.FindObjectOfType<LevelupDialogPresenter>()->Open();
  Look("levelup");
  BootToTitle();
  auto& again = *engine_.FindObjectOfType<TitlePresenter>();

  // A game of the item mode: the field with its display, the items, the end of the game.
  Press(again._view->StartButton());
  Press(again._menuDialog->_itemModeButton.Get());
  Frames(2);
  ASSERT_EQ(engine_.ActiveSceneName(), "MainScene");
  Look("play");
  // The score and the next fruit stand at the top corners of the safe area, however tall or wide
  // the screen, the glass in the middle of the safe area and its floor above the banner.
  const Rect safe = CanvasShape::SafeRect();
  const Rect board = Named("Score Board").GetComponent<RectTransform>()->CanvasRect();
  const Rect next = Named("Next Frame").GetComponent<RectTransform>()->CanvasRect();
  EXPECT_FLOAT_EQ(board.x, safe.x + 60);
  EXPECT_FLOAT_EQ(board.y, safe.y + 80);
  EXPECT_FLOAT_EQ(next.Right(), safe.Right() - 60);
  const Camera& camera = *Camera::Main();
  EXPECT_NEAR(camera.WorldToScreen({0, camera.Object().Position().y, 0}).x, safe.Center().x, 0.5f);
  EXPECT_LT(
      camera.WorldToScreen({0, PlayFieldLayout::kFloorTop - PlayFieldLayout::kWallThickness, 0}).y,
      Banners()[0].y);
  for (const char* caption : {"Score Caption", "Best Caption", "Next Caption"}) {
    const std::string& shown = Named(caption).GetComponent<Text>()->Value();
    if (Language() == Localization::kJapanese) {
      EXPECT_GE(static_cast<unsigned char>(shown.at(0)), 0x80) << caption << " " << shown;
    }
  }

  engine_.SceneContainer().Resolve<Player>().AddItem(2, 3);
  Press(engine_.FindObjectOfType<ItemButton>()->_itemButton.Get());
  auto& menu = *engine_.FindObjectOfType<ItemMenuPresenter>();
  ASSERT_TRUE(menu.IsShow());
  Look("item-menu");
  Press(menu._view->Buttons()[1].Get());
  Look("item-detail");

  auto& field = *engine_.FindObjectOfType<MainManager>();
  auto& finish = *engine_.FindObjectOfType<GameFinishPresenter>();
  auto& result = *engine_.FindObjectOfType<ResultPresenter>();
  ASSERT_TRUE(
      FramesUntil([&] { return engine_.FindObjectOfType<AdMobInterstitial>()->IsLoaded(); }));
  for (const char* panel : {"Item Detail Dialog", "Item Menu"})
    if (SceneObject* open = engine_.Find(panel)) open->SetActive(false);
  field.AddScore(123456);
  field.SetGameState(GameState::GAMEOVER);
  Frames(1);
  Look("game-finish");
  Press(finish._view->OkButton());
  ASSERT_TRUE(sdk_.Network().CurrentOverlay().has_value());
  Look("test-interstitial");
  const Text& note = *Named("Note").GetComponent<Text>();
  EXPECT_EQ(LayoutOf(note).lines, std::vector<std::string>{note.Value()}) << "the id stays whole";
  sdk_.Network().CloseOverlay();
  ASSERT_TRUE(FramesUntil([&] { return result.IsShow(); }));
  Frames(60);  // the new best's mark has popped in
  Look("result");
  Press(result._view->WatchBoardButton());
  Look("watch-board");
  Press(engine_.FindObjectOfType<WatchBoardPresenter>()->_watchBoardView->BackResultButton());
  Press(result._view->OkButton());
  Look("reward");

  DialogPresenter::Instance()->ShowDialog(texts_->Translate("ItemDetail_Yuzu"),
                                          DialogPresenter::DialogType::YesNo);
  Look("message-dialog");
}

// Every language on the portrait canvas and in a 4:3 window, and English and Japanese on every
// shape: the long words meet the small screens without walking every pair.
std::vector<std::string> OtherLanguages() {
  std::vector<std::string> names;
  for (const char* name : LookLanguages())
    if (name != std::string(Localization::kEnglish) && name != std::string(Localization::kJapanese))
      names.emplace_back(name);
  return names;
}

std::vector<ScreenShape> CanvasAndWindow() {
  std::vector<ScreenShape> two;
  for (const ScreenShape& shape : LookShapes())
    if (shape.name == "Portrait" || shape.name == "Window1024x768") two.push_back(shape);
  return two;
}

const auto kLookName = [](const auto& info) {
  return std::get<0>(info.param) + std::get<1>(info.param).name;
};

INSTANTIATE_TEST_SUITE_P(Languages, ScreenLookTest,
                         ::testing::Combine(::testing::ValuesIn(OtherLanguages()),
                                            ::testing::ValuesIn(CanvasAndWindow())),
                         kLookName);

INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, ScreenLookTest,
                         ::testing::Combine(::testing::Values(std::string(Localization::kEnglish),
                                                              std::string(Localization::kJapanese)),
                                            ::testing::ValuesIn(LookShapes())),
                         kLookName);

}  // namespace
}  // namespace zabo::test
