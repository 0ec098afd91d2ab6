/*
 * Runs the collection screen inside the booted game. Each test opens it on chosen coins and a
 * chosen level, works its buttons, then compares the save with what the view, header, note and
 * dialog show. A level-up has to change all of these together, while a refused one leaves coins
 * and level alone and brings up the note. The prices follow 2000 + 1000 * (level - 1) for the
 * level being bought, so level 2 costs 3000 and level 3 costs 4000.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/GameConstants.h"
#include "audio/SoundManager.h"
#include "collection/CollectionFixture.h"
#include "helpers/SaveOnDisk.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "save/SaveDataManager.h"

namespace zabo::test {
namespace {

// One fruit is revealed per level, so this is also the number of fruits shown at the top.
const int kTop = GameConstants::MaxShopLevel;

TEST_F(CollectionTest, OpensOnTheFruitsOfTheLevelTheCoinsAndTheNextPrice) {
  Open(1234, 3);
  EXPECT_EQ(ShownFruits(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Header().CoinText()->Value(), "1234");
  EXPECT_EQ(Header().LevelText()->Value(), "3/" + std::to_string(kTop));
  EXPECT_TRUE(PriceShown());
  EXPECT_EQ(Price(), "5000");                            // of level 4
  EXPECT_FALSE(View().LevelUpButton()->Interactable());  // pale: 1234 coins do not reach it
  EXPECT_FALSE(LevelupDialog().IsShow());
}

TEST_F(CollectionTest, OneCoinShortTheButtonIsPaleAndATapSaysWhyAndChargesNothing) {
  Open(2999, 1);
  ASSERT_EQ(Price(), "3000");
  Button& levelUp = *View().LevelUpButton();
  EXPECT_FALSE(levelUp.Interactable());
  // Read before the tap, since the shake moves the button: the same value serves to show that it
  // moved and, once the note is gone, that it came back exactly.
  const Vec2 home = levelUp.Object().GetComponent<RectTransform>()->AnchoredPosition();
  Tap(&levelUp);
  EXPECT_EQ(Note().Shown(), "NotEnoughCoins");  // no term table here
  EXPECT_NE(levelUp.Object().GetComponent<RectTransform>()->AnchoredPosition(), home);  // shakes
  const auto& effects = SoundManager::Instance()->SeSources();
  // A source may be empty or have no clip, so both are checked before the name is read.
  EXPECT_TRUE(std::any_of(effects.begin(), effects.end(), [](const Ref<AudioSource>& source) {
    return source && source->Clip() && source->Clip()->Name() == "Refuse";
  }));
  EXPECT_EQ(save_->Load<int>("Money"), 2999);
  EXPECT_EQ(save_->Load<int>("Level"), 1);
  EXPECT_EQ(ShownFruits(), std::vector<int>{1});
  EXPECT_FALSE(LevelupDialog().IsShow());

  // The note goes by itself, and the button is back where it stood.
  EXPECT_TRUE(FramesUntil([&] { return Note().Shown().empty(); }, 200));
  EXPECT_EQ(levelUp.Object().GetComponent<RectTransform>()->AnchoredPosition(), home);
}

TEST_F(CollectionTest, ExactlyThePriceLevelsUpAndPaysItAfterTheLevelRises) {
  Open(2999, 1);
  // No frame is played before the next check, so the button has to wake within this call.
  SaveDataManager::Instance()->SaveAddMoney(1);  // the coin that was missing: the button wakes
  ASSERT_TRUE(View().LevelUpButton()->Interactable());
  Tap(View().LevelUpButton());
  EXPECT_EQ(save_->Load<int>("Money"), 0);
  EXPECT_EQ(save_->Load<int>("Level"), 2);
  EXPECT_EQ(ShownFruits(), (std::vector<int>{1, 2}));
  EXPECT_EQ(Header().CoinText()->Value(), "0");
  EXPECT_EQ(Header().LevelText()->Value(), "2/" + std::to_string(kTop));
  EXPECT_EQ(Price(), "4000");
  EXPECT_TRUE(LevelupDialog().IsShow());
  EXPECT_EQ(LevelupDialog()._view->_fruitNameText->Value(), "FruitName2");
  EXPECT_EQ(Note().Shown(), "");
  EXPECT_FALSE(View().LevelUpButton()->Interactable());  // 0 coins now
}

// One commit of the save file: a kill keeps the level and its price together or neither. A
// commit the file refuses leaves both out of it; the game goes on with both, and both reach the
// file with the next write that works.
TEST_F(CollectionTest, ALevelUpIsOneCommitOfTheLevelAndItsPrice) {
  Open(5000, 1);
  // Reads the file itself, not the values save_ holds in memory; the two differ while a commit is
  // refused.
  auto disk = [&](const char* key) { return OnDisk(save_->File(), key); };
  // Counted after Open, so that the writes setting up coins and level stay out of the difference.
  const auto before = save_->Store().Commits();
  Press(View().LevelUpButton());
  EXPECT_EQ(save_->Store().Commits(), before + 1);
  EXPECT_EQ(disk("Level"), "2");
  EXPECT_EQ(disk("Money"), "2000");
  // Exactly the price of level 3, 2000 + 1000 * 2, so the next level-up leaves 0 coins.
  save_->Save("Money", 4000);
  {
    // Held to the end of this block: the file keeps level 2 and 4000 coins while the game already
    // plays on with level 3 and 0. The block has to end before the Flush below, which needs the
    // file free again.
    HeldWriteLock other(save_->File());
    Press(View().LevelUpButton());
    EXPECT_EQ(disk("Level"), "2");
    EXPECT_EQ(disk("Money"), "4000");
    EXPECT_EQ(save_->Load<int>("Level"), 3);
    EXPECT_EQ(save_->Load<int>("Money"), 0);
    EXPECT_EQ(Header().CoinText()->Value(), "0");
  }
  save_->Flush();
  EXPECT_EQ(disk("Level"), "3");
  EXPECT_EQ(disk("Money"), "0");
}

TEST_F(CollectionTest, TheLastLevelUpHidesThePriceAndTurnsTheButtonOff) {
  Open(1'000'000, kTop - 1);
  Press(View().LevelUpButton());
  EXPECT_EQ(save_->Load<int>("Level"), kTop);
  // The price is that of the level reached, kTop, not of the level left.
  EXPECT_EQ(save_->Load<int>("Money"), 1'000'000 - (2000 + 1000 * (kTop - 1)));
  EXPECT_TRUE(LevelupDialog().IsShow());
  EXPECT_FALSE(PriceShown());
  EXPECT_FALSE(View().LevelUpButton()->Interactable());
  EXPECT_EQ(ShownFruits().size(), static_cast<std::size_t>(kTop));
}

TEST_F(CollectionTest, EnteredAtTheTopEverythingIsShownAndNothingIsForSale) {
  Open(1'000'000, kTop);
  EXPECT_EQ(ShownFruits().size(), static_cast<std::size_t>(kTop));
  EXPECT_FALSE(PriceShown());
  EXPECT_FALSE(View().LevelUpButton()->Interactable());
  EXPECT_EQ(Header().LevelText()->Value(), std::to_string(kTop) + "/" + std::to_string(kTop));
  // The coins would cover any price here, so the refusal comes from the level alone and has its
  // own note.
  Tap(View().LevelUpButton());
  EXPECT_EQ(Note().Shown(), "CollectionAllRevealed");
  Press(View().LevelUpButton());  // a press that got through anyway changes nothing
  EXPECT_EQ(save_->Load<int>("Money"), 1'000'000);
  EXPECT_FALSE(LevelupDialog().IsShow());
}

// The level-up is paid when the dialog opens, 5000 - 3000 = 2000, so closing it must leave fruits,
// coins and next price as they are.
TEST_F(CollectionTest, OkOnlyClosesTheDialog) {
  Open(5000, 1);
  Press(View().LevelUpButton());
  ASSERT_TRUE(LevelupDialog().IsShow());
  Press(LevelupDialog()._view->OkButton());
  Frames(1);
  EXPECT_FALSE(LevelupDialog().IsShow());
  EXPECT_EQ(engine_.ActiveSceneName(), "Collection");
  EXPECT_EQ(ShownFruits(), (std::vector<int>{1, 2}));
  EXPECT_EQ(Header().CoinText()->Value(), "2000");
  EXPECT_EQ(Price(), "4000");
}

TEST_F(CollectionTest, BackLeadsToTheTitleFromAnyState) {
  // Each round boots and opens afresh; 5000 coins cover the 3000 of level 2, so the press in the
  // second round does open the dialog.
  for (const bool dialogOpen : {false, true}) {
    SCOPED_TRACE(dialogOpen);
    Open(5000, 1);
    if (dialogOpen) Press(View().LevelUpButton());
    Press(View().BackButton());
    // The button only asks for the scene; the change happens in the next frame, so the request is
    // checked before that frame is played.
    EXPECT_TRUE(engine_.SceneLoadPending());
    engine_.Frame();
    EXPECT_EQ(engine_.ActiveSceneName(), "Title");
  }
}

}  // namespace
}  // namespace zabo::test
