/*
 * Checks that the best score is kept apart for each game mode and that the record keeper survives
 * a retry. Both tests run in the real play scene, switch the mode through the project-wide
 * settings, and compare what the keeper reports with the save file, where the key ends in the
 * mode's name.
 */
#include "play/RecordManager.h"

#include <gtest/gtest.h>

#include "app/GameSettings.h"
#include "play/PlayFieldFixture.h"
#include "play/RetryButton.h"

namespace zabo::test {
namespace {

using RecordManagerTest = PlayFieldTest;

TEST_F(RecordManagerTest, EachModeKeepsItsOwnBest) {
  auto& settings = engine_.ProjectContainer().Resolve<GameSettings>();
  RecordManager& keeper = *RecordManager::Instance();
  EXPECT_EQ(keeper.LoadBestScore(), 0);  // a fresh install
  settings._GameMode(GameSettings::GameMode::Normal);
  EXPECT_EQ(keeper.GetCategory(), "normal");
  keeper.SaveBestScore(120);
  EXPECT_EQ(save_->Load<int>("StageScoreKey0-normal"), 120);
  settings._GameMode(GameSettings::GameMode::Item);
  EXPECT_EQ(keeper.GetCategory(), "item");
  EXPECT_EQ(keeper.LoadBestScore(), 0);
  EXPECT_EQ(RecordManager::record, 0);

  // A mode with no category must throw rather than read or write under some other key. The valid
  // mode is put back before the fixture tears the scene down.
  settings._GameMode(static_cast<GameSettings::GameMode>(7));
  EXPECT_THROW(keeper.GetCategory(), std::out_of_range);
  settings._GameMode(GameSettings::GameMode::Item);
}

TEST_F(RecordManagerTest, RetryKeepsTheModeAndOneKeeper) {
  auto& settings = engine_.ProjectContainer().Resolve<GameSettings>();
  settings._GameMode(GameSettings::GameMode::Normal);
  // Written past the keeper, straight into the save file, so the 77 found at the end can only come
  // from a load made after the retry.
  save_->Save("StageScoreKey0-normal", 77);
  RecordManager* first = RecordManager::Instance();

  engine_.FindObjectOfType<RetryButton>()->OnClick();
  engine_.Frame();
  engine_.Frame();
  EXPECT_EQ(engine_.ActiveSceneName(), "MainScene");
  EXPECT_EQ(engine_.FindObjectsOfType<RecordManager>().size(), 1u);
  EXPECT_EQ(RecordManager::Instance(), first);
  EXPECT_EQ(settings._GameMode(), GameSettings::GameMode::Normal);
  EXPECT_EQ(RecordManager::record, 77);  // the new game showed the stored best of its mode
}

}  // namespace
}  // namespace zabo::test
