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
#include "items/ItemButton.h"
#include "items/ItemMenuPresenter.h"
#include "items/ItemMenuView.h"
#include "items/Player.h"
#include "platform/Presentation.h"
#include "platform/ads/SimulatedAdScreen.h"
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
#include "scenes/SafeArea.h"

namespace zabo::test {
namespace {

// The whole game, booted with its banner and walked through every screen, in each language,
// drawn on the portrait canvas and in a 4:3 window: on no screen does a button lie under the
// banner, near an edge, or a text get clipped. ZABO_KEEP_SCREENSHOT=DIR keeps every picture
// (title-English.png, result-Japanese-4x3.png, ...).
class ScreenLookTest : public GameRunTest,
                       public ::testing::WithParamInterface<std::tuple<std::string, bool>> {
 protected:
  static constexpr int kWindowWidth = 1024, kWindowHeight = 768;

  ScreenLookTest() {
    GameContent::RegisterResources(engine_.GetResources());
    texts_->LoadFile(Localization::DefaultTablePath());
    texts_->SetLanguage(Language());
    engine_.ProjectContainer().BindInstance<Localization>(texts_);
    // What the presentation adds to a run that draws: the simulated ads on screen.
    SimulatedAdScreen::Create(engine_, GameContent::AdLook());
  }

  static std::string Language() { return std::get<0>(GetParam()); }
  static bool InWindow() { return std::get<1>(GetParam()); }

  std::vector<Rect> Banners() { return BannerStrips(sdk_.Network()); }
  SceneObject& Named(const char* name) {
    SceneObject* object = engine_.Find(name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }

  // Draws the screen as it stands and checks it, on the canvas or in the window.
  void Look(const std::string& screen) {
    SCOPED_TRACE(screen);
    const std::string name = screen + "-" + Language();
    const std::vector<Rect> banners = Banners();
    ASSERT_FALSE(banners.empty()) << "the banner shows on every screen";
    const Bitmap canvas = CaptureFrame(engine_, name);
    EXPECT_EQ(LookFaults(engine_, banners), std::vector<std::string>{});
    if (InWindow())
      ExpectWindowShows(CaptureWindow(engine_, kWindowWidth, kWindowHeight, name + "-4x3"), canvas,
                        banners);
  }

  // In the window the canvas stands letterboxed between two bars, the banner at its bottom, and
  // every control looks as it does on the canvas: nothing of the window covers it.
  void ExpectWindowShows(const Bitmap& window, const Bitmap& canvas,
                         const std::vector<Rect>& banners) {
    ASSERT_EQ(window.Width(), kWindowWidth);
    const Letterbox box = Letterbox::Fit({kWindowWidth, kWindowHeight});
    ASSERT_GT(box.offset.x, 100);  // bars on the left and the right
    auto same = [&](const Rect& r, const std::string& what) {
      const Rect w = box.CanvasToDrawable(r);
      const Color a = canvas.Average(static_cast<int>(r.x), static_cast<int>(r.y),
                                     static_cast<int>(r.w), static_cast<int>(r.h));
      const Color b = window.Average(static_cast<int>(w.x), static_cast<int>(w.y),
                                     static_cast<int>(w.w), static_cast<int>(w.h));
      EXPECT_LT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 0.08f) << what;
    };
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
  // The screens leave free exactly the strip that the banner takes.
  EXPECT_FLOAT_EQ(Banners()[0].y, CanvasSize::Height - SafeArea::BannerHeight(engine_));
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

std::vector<std::string> Languages() {
  std::vector<std::string> names;
  for (const char* name : LookLanguages()) names.emplace_back(name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndWindows, ScreenLookTest,
                         ::testing::Combine(::testing::ValuesIn(Languages()), ::testing::Bool()),
                         [](const auto& info) {
                           return std::get<0>(info.param) +
                                  (std::get<1>(info.param) ? "In4x3Window" : "OnTheCanvas");
                         });

}  // namespace
}  // namespace zabo::test
