/*
 * The counterpart of the debug build's tests, for a build in which IsDebugMode is false. It looks
 * for the debug components and buttons in the store and on the play field, then plants a button by
 * hand to see that it hides itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ApplicationVersionView.h"
#include "app/GameConstants.h"
#include "debug/DebugItemButton.h"
#include "debug/DebugItemPresenter.h"
#include "debug/ShopDebugMenu.h"
#include "platform/ui/Button.h"
#include "store/StoreFixture.h"

namespace zabo::test {
namespace {

// A build for players: the debug menus are out of reach everywhere.
using NormalBuildTest = StoreTest;

TEST_F(NormalBuildTest, NoScreenCarriesTheDebugMenusAndTheVersionSaysNothingOfThem) {
  // Ends the test at once in a debug build, where the checks below would have no meaning.
  ASSERT_FALSE(GameConstants::IsDebugMode);
  EXPECT_EQ(ApplicationVersionView::CreateVersionText().find("debug"), std::string::npos);
  Open({});
  EXPECT_EQ(engine_.FindObjectOfType<ShopDebugMenu>(), nullptr);
  EXPECT_EQ(engine_.FindObjectOfType<DebugItemButton>(), nullptr);
  EXPECT_EQ(engine_.Find("Debug Button"), nullptr);
  engine_.LoadScene("MainScene");
  Frames(2);
  ASSERT_EQ(engine_.ActiveSceneName(), "MainScene");
  EXPECT_EQ(engine_.FindObjectOfType<DebugItemPresenter>(), nullptr);
  EXPECT_EQ(engine_.Find("Debug Button"), nullptr);
}

TEST_F(NormalBuildTest, ADebugButtonPutIntoAScreenAnywayHidesItself) {
  Open({});
  SceneObject& object = engine_.CreateObject("Stray Debug Button");
  object.SetActive(false);  // linked first, as scene data links it, then created
  Button& button = object.AddComponent<Button>();
  object.AddComponent<DebugItemButton>()._debugButton = Ref<Button>(&button);
  // Activated only now, so the component finds its button already linked when it starts; one frame
  // later it has switched its own object off.
  object.SetActive(true);
  Frames(1);
  EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
}  // namespace zabo::test
