#include <gtest/gtest.h>

#include "app/TitlePresenter.h"
#include "app/TitleView.h"
#include "bot/AutoplayBot.h"
#include "helpers/GameRunFixture.h"

namespace zabo::test {

// The bot passes through the settings once on its way from the title to a game, and never stays.
TEST_F(GameRunTest, TheBotOpensTheSettingsOnceAndGoesOnToPlay) {
  SceneObject& bot = engine_.CreateObject("Autoplay Bot");
  bot.AddComponent<AutoplayBot>();
  engine_.DontDestroyOnLoad(bot);
  BootToTitle();
  const auto settingsOpen = [&] {
    const auto* title = engine_.FindObjectOfType<TitlePresenter>();
    const Button* close = title ? title->_view->_settingsCloseButton.Get() : nullptr;
    return close && close->Object().ActiveInHierarchy();
  };
  ASSERT_TRUE(FramesUntil(settingsOpen, 600));
  ASSERT_TRUE(FramesUntil([&] { return engine_.ActiveSceneName() == "MainScene"; }, 600));
  BootToTitle();
  for (int i = 0; i < 240; ++i) {
    engine_.Frame();
    ASSERT_FALSE(settingsOpen()) << "frame " << i;
  }
}

}  // namespace zabo::test
