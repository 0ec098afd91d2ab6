/*
 * Runs the game inside the test process through its boot, title and play scenes and checks what
 * each scene change keeps, renews or asks for. The fixture supplies the engine, a recording ad
 * SDK, the save data and the settings. A button press or LoadScene only requests a scene, and the
 * next frame opens it, so the tests press, look at the pending request, then run a frame and read
 * the active scene's name. Objects belonging to a scene are looked up again after each change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdMobBanner.h"
#include "app/ApplicationEntryPoint.h"
#include "app/MenuDialog.h"
#include "app/TitleCoinsView.h"
#include "app/TitlePresenter.h"
#include "app/TitleView.h"
#include "helpers/GameRunFixture.h"
#include "items/ItemUsageInformation.h"
#include "items/Player.h"
#include "platform/ui/UiTree.h"
#include "play/RetryButton.h"

namespace zabo::test {
namespace {

using Mode = GameSettings::GameMode;
using Kind = RecordingAdSdk::Kind;

TEST_F(GameRunTest, BootStartsAdsAndSaveDataThenOpensTheTitleOnTheNextFrame) {
  // The first frame opens Boot and already leaves the next load pending; the second one opens
  // Title. The checks between them therefore see the work of the boot scene alone.
  engine_.LoadScene("Boot");
  engine_.Frame();

  EXPECT_EQ(engine_.ActiveSceneName(), "Boot");
  EXPECT_EQ(sdk_.InitializeCalls(), 1);
  EXPECT_TRUE(save_->HasKey("SaveDataVersion"));
  // The boot controller asks as it is enabled, the banner itself on its first frame.
  EXPECT_EQ(sdk_.Loads(Kind::Banner), 2);
  EXPECT_TRUE(engine_.SceneLoadPending());

  engine_.Frame();
  EXPECT_EQ(engine_.ActiveSceneName(), "Title");
}

TEST_F(GameRunTest, BootPartsOutliveTheScenesAndAreNeverMadeTwice) {
  BootToTitle();
  auto* title = engine_.FindObjectOfType<TitlePresenter>();
  Press(title->_view->StartButton());
  Press(title->_menuDialog->_normalModeButton.Get());
  Frames(2);
  ASSERT_EQ(engine_.ActiveSceneName(), "MainScene");
  // Title is entered a second time without passing through Boot. The counts below must equal those
  // of a single boot: a second banner object would also raise the load count above 2.
  engine_.LoadScene("Title");
  Frames(2);

  EXPECT_EQ(engine_.FindObjectsOfType<ApplicationEntryPoint>().size(), 1u);
  EXPECT_EQ(engine_.FindObjectsOfType<AdMobBanner>().size(), 1u);
  EXPECT_EQ(sdk_.InitializeCalls(), 1);
  EXPECT_EQ(sdk_.Loads(Kind::Banner), 2);
}

TEST_F(GameRunTest, EachModeButtonWritesItsModeBeforeThePlaySceneIsAskedFor) {
  struct Case {
    const char* button;
    Mode before, chosen;
  };
  for (const Case& c :
       {Case{"Normal", Mode::Item, Mode::Normal}, Case{"Item", Mode::Normal, Mode::Item}}) {
    SCOPED_TRACE(c.button);
    BootToTitle();
    // The mode starts as the opposite of the one to be chosen, so the check after the press cannot
    // pass on a value left from before.
    Settings()._GameMode(c.before);
    MenuDialog* menu = engine_.FindObjectOfType<TitlePresenter>()->_menuDialog.Get();
    ASSERT_NE(menu, nullptr);  // the menu is in the scene but hidden ...
    EXPECT_FALSE(menu->IsShow());
    Press(engine_.FindObjectOfType<TitlePresenter>()->_view->StartButton());
    EXPECT_TRUE(menu->IsShow());  // ... until start is pressed

    const std::string button = c.button;
    Press(button == "Normal" ? menu->_normalModeButton.Get() : menu->_itemModeButton.Get());
    // Read while the load is still pending, which shows that the mode is written before MainScene
    // opens and could read it.
    EXPECT_EQ(Settings()._GameMode(), c.chosen);
    EXPECT_TRUE(engine_.SceneLoadPending());
    engine_.Frame();
    EXPECT_EQ(engine_.ActiveSceneName(), "MainScene");
    // Pins the numbers behind the modes as well: Normal is 0 and Item is 1.
    EXPECT_EQ(static_cast<int>(Settings()._GameMode()), button == "Normal" ? 0 : 1);
  }
}

// The menu opened by a real tap on start stays open through it, and each way out closes it
// without choosing; a tap on the panel itself, off its buttons, leaves it open.
TEST_F(GameRunTest, TheModeMenuClosesByItsButtonATapOutsideOrBackAndNotByATapInside) {
  // Moves the pointer to a canvas position and taps there through the input queue; the one frame
  // handles both. Unlike Press, this depends on what lies under the point.
  auto tapAt = [&](Vec2 at) {
    engine_.GetInput().QueueMove(at);
    engine_.GetInput().QueueTap(at);
    engine_.Frame();
  };
  struct Case {
    const char* way;
    bool closes;
  };
  for (const Case& c : {Case{"close button", true}, Case{"outside", true}, Case{"back", true},
                        Case{"inside", false}}) {
    SCOPED_TRACE(c.way);
    BootToTitle();
    // Starts from Item so that a tap wrongly taken as a choice of Normal would show in the mode
    // check at the end.
    Settings()._GameMode(Mode::Item);
    auto* title = engine_.FindObjectOfType<TitlePresenter>();
    MenuDialog* menu = title->_menuDialog.Get();
    // Two frames follow the tap, so a menu that took its own opening tap for a tap outside would
    // already be closed at the assertion.
    Tap(title->_view->StartButton());
    Frames(2);
    ASSERT_TRUE(menu->IsShow());

    const std::string way = c.way;
    if (way == "close button") {
      Tap(menu->_closeButton.Get());
    } else if (way == "outside") {
      tapAt({540, 120});  // above the panel, on the dim
    } else if (way == "back") {
      engine_.GetInput().QueueBack();
      engine_.Frame();
    } else {
      // On the panel, beside the Normal button.
      const Rect normal =
          menu->_normalModeButton->Object().GetComponent<RectTransform>()->CanvasRect();
      // Forty units left of the button's left edge and halfway down it: a button at x 300, y 800
      // with height 100 gives the point (260, 850).
      tapAt({normal.x - 40, normal.y + normal.h / 2});
    }
    Frames(1);
    // Only the "inside" case has closes set to false, so it alone expects the menu to be showing
    // still.
    EXPECT_EQ(menu->IsShow(), !c.closes);
    EXPECT_FALSE(engine_.SceneLoadPending());
    EXPECT_EQ(engine_.ActiveSceneName(), "Title");
    EXPECT_EQ(Settings()._GameMode(), Mode::Item);
  }
}

// The fruits around the title float, each out of step with the others, in the drawing only.
TEST_F(GameRunTest, TheTitlesFruitsMoveWhereTheyAreDrawnNotWhereTheyStand) {
  BootToTitle();
  // Pairs, for each node named "Fruit", the rectangle it is drawn in (first) with the one used for
  // hits (second). Both calls must list the fruits in the same order, since the loop below
  // compares them by index.
  auto fruits = [&] {
    std::vector<std::pair<Rect, Rect>> drawnAndLaid;
    for (const UiNode& node : UiTree::Collect(engine_))
      if (node.graphic->Object().Name() == "Fruit")
        drawnAndLaid.push_back({node.context.CanvasRect(), node.hit.CanvasRect()});
    return drawnAndLaid;
  };
  const auto before = fruits();
  Frames(25);
  const auto after = fruits();
  ASSERT_EQ(before.size(), after.size());
  // The last two checks index moves[0] and moves[1], so fewer than two fruits has to end the test
  // here.
  ASSERT_GE(before.size(), 2u);
  std::vector<float> moves;
  for (std::size_t i = 0; i < before.size(); ++i) {
    // The laid-out position is compared exactly, while the drawn one has to differ after 25
    // frames.
    EXPECT_EQ(before[i].second.y, after[i].second.y);
    moves.push_back(after[i].first.y - before[i].first.y);
  }
  EXPECT_NE(moves[0], 0);
  EXPECT_NE(moves[0], moves[1]);
}

TEST_F(GameRunTest, StoreAndCollectionChangeSceneWithoutTouchingTheMode) {
  // An empty scene is enough for the store button, because only the name of the active scene is
  // checked.
  engine_.RegisterScene({"Shop", nullptr, [](Engine&) {}});
  for (const bool store : {true, false}) {
    BootToTitle();
    Settings()._GameMode(Mode::Normal);
    TitleView& view = *engine_.FindObjectOfType<TitlePresenter>()->_view;
    Press(store ? view.ShopButton() : view.CollectionButton());
    engine_.Frame();
    EXPECT_EQ(engine_.ActiveSceneName(), store ? "Shop" : "Collection");
    EXPECT_EQ(Settings()._GameMode(), Mode::Normal);
  }
}

TEST_F(GameRunTest, EachPlayVisitGetsAFreshInventoryWhileTheModeStays) {
  BootToTitle();
  TitlePresenter* title = engine_.FindObjectOfType<TitlePresenter>();
  Press(title->_view->StartButton());
  Press(title->_menuDialog->_itemModeButton.Get());
  engine_.Frame();
  ASSERT_EQ(engine_.ActiveSceneName(), "MainScene");
  // The address is kept to show at the end that the settings are the same object, not merely an
  // equal one.
  GameSettings* settings = &Settings();

  // Held on to, so that no later one can take the place of an earlier one in memory.
  std::vector<std::shared_ptr<Player>> players;
  std::vector<std::shared_ptr<ItemUsageInformation>> usages;
  // Records the player and item usage of the scene now open. It is called once per visit, after
  // the frame that opens MainScene, because the scene's container is what the two are resolved
  // from.
  auto visit = [&] {
    Container& scene = engine_.SceneContainer();
    players.push_back(scene.ResolveShared<Player>());
    usages.push_back(scene.ResolveShared<ItemUsageInformation>());
    EXPECT_EQ(scene.ResolveShared<Player>(), players.back());  // one per visit
  };
  visit();
  engine_.FindObjectOfType<RetryButton>()->OnClick();  // retry: the same scene again
  engine_.Frame();
  visit();
  engine_.LoadScene("Title");
  engine_.Frame();
  // Goes straight to MainScene without the menu, so the Item mode checked at the end can only come
  // from the choice made before the first visit.
  engine_.LoadScene("MainScene");
  engine_.Frame();
  visit();

  // Three visits give two comparisons, the second with the first and the third with the second.
  for (std::size_t i = 1; i < players.size(); ++i) {
    EXPECT_NE(players[i], players[i - 1]);
    EXPECT_NE(usages[i], usages[i - 1]);
  }
  EXPECT_EQ(&Settings(), settings);
  EXPECT_EQ(Settings()._GameMode(), Mode::Item);
}

}  // namespace
}  // namespace zabo::test

namespace zabo::test {
namespace {

TEST_F(GameRunTest, TheTitleShowsTheCoinsHeldWhenItOpens) {
  BootToTitle();
  // Saved while a title is already open; the amount is expected on the title opened after it.
  save_->Save("Money", 4321);
  BootToTitle();  // opened again, as after a game
  auto* coins = engine_.FindObjectOfType<TitleCoinsView>();
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->_coinText->Value(), "4321");
}

}  // namespace
}  // namespace zabo::test
