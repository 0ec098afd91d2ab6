/*
 * Checks what lies beneath the collection screen: the price table, the wallet over the save, and
 * the scene's service bindings. The table is tested alone, the other two through a booted game and
 * its scene container.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/GameConstants.h"
#include "collection/CollectionFixture.h"
#include "collection/PlayerData.h"
#include "collection/ShopLevelMaster.h"
#include "collection/ShopUseCase.h"
#include "items/ItemUsageInformation.h"
#include "items/Player.h"

namespace zabo::test {
namespace {

// Each price is 2000 + 1000 * (level - 1), so level 12 gives 13000; levels outside 1 to 12 are
// unknown.
TEST(ShopLevelMasterTest, PricesRiseByAThousandFromLevelOneToTwelveAndStopThere) {
  ShopLevelMaster master;
  ShopUseCase useCase(master);  // fills the table
  struct Case {
    int level;
    bool known;
    int price;
  };
  for (const Case c : {Case{1, true, 2000}, Case{2, true, 3000}, Case{12, true, 13000},
                       Case{13, false, 0}, Case{0, false, 0}, Case{-1, false, 0}}) {
    SCOPED_TRACE(c.level);
    // A value no case expects, so an unknown level must really write 0 and not just leave the
    // variable alone.
    int price = -7;
    EXPECT_EQ(useCase.GetShopLevelPrice(c.level, price), c.known);
    EXPECT_EQ(price, c.price);
  }
  EXPECT_THROW(master.Initialize(), std::logic_error);  // filled once only
}

TEST_F(CollectionTest, TheWalletReadsAndWritesTheSaveAtEachCall) {
  Open(5000, 1);
  PlayerData& wallet = engine_.SceneContainer().Resolve<PlayerData>();
  EXPECT_EQ(wallet.SaveAddMoney(-3000), 2000);
  EXPECT_EQ(save_->Load<int>("Money"), 2000);
  for (const auto& [level, top] : {std::pair{GameConstants::MaxShopLevel - 1, false},
                                   {GameConstants::MaxShopLevel, true},
                                   {GameConstants::MaxShopLevel + 3, true}}) {
    // Written past the wallet, so a level remembered from an earlier call would give the wrong
    // answer. Levels above the maximum count as the top too.
    save_->Save("Level", level);
    EXPECT_EQ(wallet.IsLevelMax(), top) << level;
  }
}

TEST_F(CollectionTest, TheSceneBindsTheShopServicesOncePerVisit) {
  Open(0, 1);
  Container& scene = engine_.SceneContainer();
  // Holding the first service keeps its address in use, so the pointer comparison after the reload
  // cannot be fooled by a new object in the same place.
  auto first = scene.ResolveShared<ShopUseCase>();
  EXPECT_EQ(scene.ResolveShared<ShopUseCase>(), first);
  EXPECT_TRUE(scene.HasBinding<Player>());
  EXPECT_TRUE(scene.HasBinding<ItemUsageInformation>());
  engine_.LoadScene("Collection");
  Frames(1);
  EXPECT_NE(engine_.SceneContainer().ResolveShared<ShopUseCase>(), first);
}

}  // namespace
}  // namespace zabo::test
