/*
 * Exercises the testers' menus by pressing their buttons and reading the result from the save and
 * the screen. OpenMenu enters the store and opens its debug menu, which changes coins, diamonds
 * and level; the last test opens the item panel on the play field instead. These tests need a
 * build in which IsDebugMode is true.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ApplicationVersionView.h"
#include "app/GameConstants.h"
#include "debug/DebugItemButton.h"
#include "debug/DebugItemPresenter.h"
#include "debug/DebugItemView.h"
#include "debug/ShopDebugMenu.h"
#include "platform/ui/Button.h"
#include "store/StoreFixture.h"

namespace zabo::test {
namespace {

// A build for testers: the store's debug menu and the play field's item panel.
class DebugBuildTest : public StoreTest {
 protected:
  // The store opened on the given balances and level, with its debug menu shown.
  ShopDebugMenu& OpenMenu(int coins, int diamonds, int level = 1) {
    // Saved before the store opens, so that the store and its menu start on this level.
    save_->Save("Level", level);
    Open({}, coins, diamonds);
    auto* opener = engine_.FindObjectOfType<DebugItemButton>();
    EXPECT_NE(opener, nullptr);
    EXPECT_TRUE(opener->_debugButton->Object().ActiveInHierarchy());
    Press(opener->_debugButton.Get());
    Frames(1);  // the menu's first frame wires its buttons
    EXPECT_TRUE(opener->_debugMenu->Object().ActiveInHierarchy());
    return *opener->_debugMenu;
  }
  std::string CoinHeader() { return View()._moneyNum->Value(); }
  // Reads the save and not the screen, so it shows what was really stored.
  int Level() { return save_->Load<int>("Level"); }
};

TEST_F(DebugBuildTest, TheVersionTextSaysItIsADebugBuild) {
  ASSERT_TRUE(GameConstants::IsDebugMode);
  const std::string text = ApplicationVersionView::CreateVersionText();
  // The marker "|debug" is six characters long and must close the text.
  EXPECT_EQ(text.substr(text.size() - 6), "|debug");
}

// Each button moves its balance by 1000 with no floor at zero: 500 coins become -500 and 300
// diamonds become -700. Adding once brings both back to where they began, so nothing is clamped on
// the way.
TEST_F(DebugBuildTest, TakingMoreThanIsHeldStoresANegativeBalanceAndTheHeaderShowsIt) {
  ShopDebugMenu& menu = OpenMenu(500, 300);
  Press(menu._minusMoneyButton.Get());
  EXPECT_EQ(Coins(), -500);
  EXPECT_EQ(CoinHeader(), "-500");
  Press(menu._minusDiamondButton.Get());
  EXPECT_EQ(Diamonds(), -700);
  EXPECT_EQ(Header(), "-700");
  Press(menu._addMoneyButton.Get());
  Press(menu._addDiamondButton.Get());
  EXPECT_EQ(CoinHeader(), "500");
  EXPECT_EQ(Header(), "300");
}

// Covers both ends of the range and the step onto each of them. The floor is 0, not 1: going down
// from level 1 gives 0, and from 0 it stays there.
TEST_F(DebugBuildTest, TheLevelStaysWithinZeroAndTheTop) {
  struct Case {
    int from;
    bool up;
    int to;
  };
  const int top = GameConstants::MaxShopLevel;
  for (const Case& c :
       {Case{0, false, 0}, Case{1, false, 0}, Case{top, true, top}, Case{top - 1, true, top}}) {
    SCOPED_TRACE(std::to_string(c.from) + (c.up ? " up" : " down"));
    ShopDebugMenu& menu = OpenMenu(0, 0, c.from);
    Press(c.up ? menu._levelUpButton.Get() : menu._levelDownButton.Get());
    EXPECT_EQ(Level(), c.to);
  }
}

TEST_F(DebugBuildTest, CloseHidesTheMenuAndChangesNothing) {
  ShopDebugMenu& menu = OpenMenu(500, 300);
  Press(menu._closeButton.Get());
  EXPECT_FALSE(menu.Object().ActiveSelf());
  EXPECT_EQ(Coins(), 500);
  EXPECT_EQ(Diamonds(), 300);
}

// Reaches the panel the way a tester does, through the button on the play field.
TEST_F(DebugBuildTest, TheItemPanelAddsOneEachOfTheFirstThreeItems) {
  BootToTitle();
  engine_.LoadScene("MainScene");
  Frames(2);
  ASSERT_EQ(engine_.ActiveSceneName(), "MainScene");
  SceneObject* open = engine_.Find("Debug Button");
  ASSERT_NE(open, nullptr);
  Press(open->GetComponent<Button>());
  Frames(1);
  auto* panel = engine_.FindObjectOfType<DebugItemPresenter>();
  ASSERT_NE(panel, nullptr) << "the button shows the panel";
  Press(panel->_view->AddItemButton());
  // Item 4 is included to show that the panel stops after the third item.
  for (int item = 1; item <= 4; ++item) EXPECT_EQ(Held(item), item <= 3 ? 1 : 0) << item;
  Press(panel->_view->CloseButton());
  EXPECT_FALSE(panel->Object().ActiveSelf());
}

}  // namespace
}  // namespace zabo::test
