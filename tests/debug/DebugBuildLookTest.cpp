#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "app/MenuDialog.h"
#include "app/TitleCoinsView.h"
#include "app/TitlePresenter.h"
#include "app/TitleView.h"
#include "collection/CollectionHeaderView.h"
#include "debug/DebugItemButton.h"
#include "debug/DebugItemPresenter.h"
#include "debug/ShopDebugMenu.h"
#include "helpers/LookRunFixture.h"
#include "scenes/StoreSceneData.h"
#include "store/ShopDataLoader.h"
#include "store/StoreView.h"

namespace zabo::test {
namespace {

// The debug menus of a build for testers, in both languages, and the screens that show money
// with the lowest balance the save can hold. ZABO_KEEP_SCREENSHOT=DIR keeps debug-menu-*.png,
// debug-items-*.png and title-, store- and collection-negative-*.png.
using DebugBuildLookTest = LookRunTest;

TEST_P(DebugBuildLookTest, TheDebugPanelsAndANegativeBalanceKeepTheLook) {
  // No cards: the look check takes a card scrolled out of the list's clip for one under the
  // banner, and the cards are not what is looked at here.
  engine_.RegisterScene(StoreSceneData(ShopDataLoader::LoadText("{\"shopData\": []}", "test")));
  BootWithBanner();
  save_->Save("Money", INT_MIN);
  save_->Save("Diamond", INT_MIN);
  BootToTitle();  // the title reads the coins as it opens
  EXPECT_EQ(Look("title-negative"), std::vector<std::string>{});
  EXPECT_EQ(engine_.FindObjectOfType<TitleCoinsView>()->_coinText->Value(),
            std::to_string(INT_MIN));
  // The house ad's test button stays clear of the mode menu's buttons, which it is drawn over.
  auto& title = *engine_.FindObjectOfType<TitlePresenter>();
  Press(title._view->StartButton());
  EXPECT_EQ(Look("mode-menu-debug"), std::vector<std::string>{});
  auto rect = [](const Component& c) {
    return c.Object().GetComponent<RectTransform>()->CanvasRect();
  };
  // Shown once the house ad has asked its service, which this run has none of: measured hidden.
  SceneObject* againObject = nullptr;
  engine_.ForEachObject([&](SceneObject& o) {
    if (o.Name() == "Debug Request Button") againObject = &o;
  });
  ASSERT_NE(againObject, nullptr);
  const Rect again = againObject->GetComponent<RectTransform>()->CanvasRect();
  for (const Button* b :
       {title._menuDialog->_normalModeButton.Get(), title._menuDialog->_itemModeButton.Get(),
        title._menuDialog->_closeButton.Get()}) {
    const Rect overlap = rect(*b).Intersection(again);
    EXPECT_TRUE(overlap.w <= 0 || overlap.h <= 0) << b->Object().Name();
  }
  title._menuDialog->Close();

  engine_.LoadScene("Shop");
  Frames(2);
  EXPECT_EQ(Look("store-negative"), std::vector<std::string>{});
  EXPECT_EQ(engine_.FindObjectOfType<StoreView>()->_moneyNum->Value(), std::to_string(INT_MIN));
  auto& opener = *engine_.FindObjectOfType<DebugItemButton>();
  Press(opener._debugButton.Get());
  EXPECT_EQ(Look("debug-menu"), std::vector<std::string>{});
  opener._debugMenu->Hide();

  engine_.LoadScene("Collection");
  Frames(2);
  EXPECT_EQ(Look("collection-negative"), std::vector<std::string>{});
  EXPECT_EQ(engine_.FindObjectOfType<CollectionHeaderView>()->_coinText->Value(),
            std::to_string(INT_MIN));

  engine_.LoadScene("MainScene");
  Frames(2);
  EXPECT_EQ(Look("play-debug"), std::vector<std::string>{});
  Press(engine_.Find("Debug Button")->GetComponent<Button>());
  Frames(1);
  ASSERT_NE(engine_.FindObjectOfType<DebugItemPresenter>(), nullptr);
  EXPECT_EQ(Look("debug-items"), std::vector<std::string>{});
}

ZABO_LOOK_LANGUAGES(DebugBuildLookTest);

}  // namespace
}  // namespace zabo::test
