/*
 * Checks the catalogue on its way from JSON text through the loader to the model and the store's
 * cards. The shipped file is loaded and bought from as it stands, while the other tests write
 * their own rows with Row. A faulty row costs one logged error and is dropped; the loader still
 * returns a catalogue, empty if need be. Log captures are created before the load they watch,
 * since they have to be in place when the error is written.
 */
#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "store/ShopDataLoader.h"
#include "store/ShopModel.h"
#include "store/StoreFixture.h"

namespace zabo::test {
namespace {

TEST(ShopDataLoaderTest, TheShippedCatalogueSellsEveryItemAndEnablesNothingThatDeliversNothing) {
  LogCapture log;
  const auto catalogue = ShopDataLoader::LoadFile(ShopDataLoader::DefaultPath());
  EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
  std::vector<int> items;
  for (const ShopParam& row : catalogue->Data()) {
    if (row.enable) {
      EXPECT_EQ(row.categoryId, Category::Item) << row.productId;
    }
    if (row.enable && row.categoryId == Category::Item) items.push_back(row.productId);
  }
  // Comparing whole vectors also fixes the order: the enabled items must stand in the file in this
  // sequence, without repeats.
  EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4}));
}

// Each item on sale in the shipped store can be bought with what it costs, and shows its icon.
TEST_F(StoreTest, EveryItemOfTheShippedStoreCanBeBoughtAndShowsItsIcon) {
  // The resources go in before the store opens, so that the cards can find their icons when they
  // are built.
  GameContent::RegisterResources(engine_.GetResources());
  OpenAsRegistered(100000, 1000);
  ASSERT_EQ(View().products.size(), 4u);
  for (std::size_t i = 0; i < View().products.size(); ++i) {
    SCOPED_TRACE(Card(i).ProductId());
    EXPECT_NE(CardView(i).IconImage()->Sprite(), nullptr);
    const int coins = Coins(), diamonds = Diamonds();
    Buy(i);
    EXPECT_EQ(Held(Card(i).ProductId()), 1);
    // The two balances are added together so that one check serves both currencies. A row that
    // gives coins back must still return fewer than it takes.
    EXPECT_LT(Coins() + Diamonds(), coins + diamonds);  // it cost something
  }
  EXPECT_EQ(log_.Count(LogLevel::Error, ""), 0);
}

TEST(ShopDataLoaderTest, AFaultyRowIsLeftOutWithItsReasonAndTheRestIsKept) {
  struct Case {
    std::string text;
    const char* says;  // none: the rows are sound
    int rows;
  };
  const std::string good = Row(1, 0, 1, 100, "Karashi");
  auto rows = [](const std::string& row) { return "{\"shopData\": [" + row + "]}"; };
  constexpr int kCoins = 1, kDiamonds = 0;
  // Price and returned coins may add up to 2147483647 at most. 1 + 2147483647 is one over and
  // loses the row, while 1 + 2147483646 lands on the limit and stays. In the sound rows, "-0"
  // passes as zero, and "-1" passes because a diamond row's file name is not read as an amount of
  // coins.
  for (const Case& c : {
           Case{"not json", "not valid JSON", 0},
           Case{"{\"rows\": []}", "needs a list \"shopData\"", 0},
           Case{"{\"shopData\": [7]}", "row 0 is not a record", 0},
           Case{"{\"shopData\": [{\"enable\": true}]}", "has no \"sortOrder\"", 0},
           // The amounts of a purchase: never negative, and within 32 bits taken together.
           Case{rows(Row(1, 0, kCoins, -5, "0")), "\"price\" must not be negative, not -5", 0},
           Case{rows(Row(1, 0, kDiamonds, -1, "Karashi")), "must not be negative", 0},
           Case{rows(Row(1, 0, kCoins, 100, "-50")), "gives back a negative number of coins", 0},
           Case{rows(Row(1, 0, kCoins, 150, "2147483647")),
                "gives back 2147483647 coins for a price of 150, together beyond", 0},
           Case{rows(Row(1, 0, kCoins, 1, "2147483647")), "beyond the 32-bit limit", 0},
           Case{rows(Row(1, 0, kCoins, 0, "99999999999999999999999")), "beyond the 32-bit", 0},
           Case{rows(Row(1, 0, kCoins, 2147483647, "0") + ", " + Row(2, 0, kCoins, 0, "-0") + ", " +
                     Row(3, 0, kCoins, 1, "2147483646") + ", " +
                     Row(4, 0, kDiamonds, 2147483647, "-1")),
                nullptr, 4},
       }) {
    SCOPED_TRACE(c.text);
    LogCapture log;
    EXPECT_EQ(ShopDataLoader::LoadText(c.text, "t")->ProductNum(), c.rows);
    // Exactly one error in total, so a fault must not be reported twice; the check below then ties
    // that one error to its reason.
    EXPECT_EQ(log.Count(LogLevel::Error, ""), c.says ? 1 : 0);
    if (c.says) {
      EXPECT_EQ(log.Count(LogLevel::Error, c.says), 1);
    }
  }
  LogCapture log;
  std::string badPrice = good;
  // The 12 is the length of the text being replaced, from the opening quote to the last digit of
  // 100. If Row changes its spacing, find fails and replace throws.
  badPrice.replace(badPrice.find("\"price\": 100"), 12, "\"price\": \"1\"");
  // The faulty row comes first, which shows that loading goes on past it to the sound one.
  const auto data =
      ShopDataLoader::LoadText("{\"shopData\": [" + badPrice + ", " + good + "]}", "t");
  EXPECT_EQ(data->ProductNum(), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "\"price\" must be a whole number"), 1);
}

TEST_F(StoreTest, TheModelFindsTheFirstRowOfAnIdEnabledOrNot) {
  Open({Row(1, kItem, kCoins, 100, "Karashi"), Row(2, kItem, kCoins, 200, "Shichimi", true, false),
        Row(1, kItem, kCoins, 999, "Miso")});
  ShopModel& model = engine_.SceneContainer().Resolve<ShopModel>();
  EXPECT_FALSE(model.GetProduct(42).has_value());
  ASSERT_TRUE(model.GetProduct(1).has_value());
  EXPECT_EQ(model.GetProduct(1)->price, 100);  // the earlier of the two
  ASSERT_TRUE(model.GetProduct(2).has_value());
  EXPECT_FALSE(model.GetProduct(2)->enable);
  // The total counts rows as loaded, so the disabled one and the repeated id are both included.
  EXPECT_EQ(model.GetCreatureTotalCount(), 3);
  EXPECT_FALSE(model.IsPurchased(1));
  EXPECT_EQ(model.GetPurchasedCreatureCount(), 0);
  // Both rows of id 1 get a card, since a repeated id is not merged.
  EXPECT_EQ(View().products.size(), 2u);  // the disabled row has no card
}

TEST_F(StoreTest, AProductInTheBoughtListCountsAsPurchasedAndIsNotSoldAgain) {
  // This list is separate from the item counts under "ZaboItems", which is why the product is
  // purchased while Held still gives 0 below.
  save_->Save("ItemList", std::vector<int>{3});
  Open({Row(3, kItem, kCoins, 100, "Miso")}, 1000);
  ShopModel& model = engine_.SceneContainer().Resolve<ShopModel>();
  EXPECT_TRUE(model.IsPurchased(3));
  EXPECT_EQ(model.GetPurchasedCreatureCount(), 1);
  // The 1000 coins cover the price of 100, so it is the bought list that stops the sale.
  Buy(0);
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(Held(3), 0);
}

}  // namespace
}  // namespace zabo::test
