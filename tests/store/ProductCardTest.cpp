/*
 * Checks a product card from its catalogue row to the sale: the texts and icons it shows, when its
 * button is pale, and what a press changes in the save. Each test opens the store on its own rows
 * and balances, presses a card's button, then compares balances, held items, the header and the
 * note. Refusals are checked on both sides: the player or the log is told why, and the balances
 * stay as they were.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "store/StoreFixture.h"

namespace zabo::test {
namespace {

TEST_F(StoreTest, AnItemCardShowsItsRowAndTheCountHeld) {
  // No balances are given, so Open saves zero of both. The detail text is built by Row from the
  // id, hence Detail2 below.
  Open({Row(2, kItem, kDiamonds, 10, "Shichimi", true, true, "ItemName_Shichimi")});
  ProductContentView& card = CardView(0);
  EXPECT_EQ(card.NameText()->Value(), "ItemName_Shichimi");  // the term (no table here)
  EXPECT_EQ(card.DetailText()->Value(), "Detail2");
  EXPECT_EQ(card.PriceText()->Value(), "10");
  EXPECT_EQ(card.ItemCountText()->Value(), "0");
  EXPECT_TRUE(card._priceTypeImage[0]->Object().ActiveSelf());  // the diamond
  EXPECT_FALSE(card._priceTypeImage[1]->Object().ActiveSelf());
  EXPECT_FALSE(card.PurchaseButton()->Interactable());  // pale: no diamonds to pay with
}

TEST_F(StoreTest, ADiamondPriceIsPaidWhenTheDiamondsCoverIt) {
  // Ten diamonds meet the price of 10 exactly and leave 0; nine are one short, so the balance
  // stays 9 and the note appears.
  for (const auto& [held, bought] : {std::pair{10, true}, {9, false}}) {
    SCOPED_TRACE(held);
    Open({Row(2, kItem, kDiamonds, 10, "Shichimi")}, 0, held);
    // Open sets the balances but not the held items, so the count is compared with this reading;
    // the first round's purchase could otherwise upset the second's.
    const int before = Held(2);
    EXPECT_EQ(CardView(0).PurchaseButton()->Interactable(), bought);
    Tap(CardView(0).PurchaseButton());
    EXPECT_EQ(Diamonds(), bought ? 0 : held);
    EXPECT_EQ(Held(2), before + (bought ? 1 : 0));
    EXPECT_EQ(CardView(0).ItemCountText()->Value(), std::to_string(Held(2)));
    EXPECT_EQ(Header(), bought ? "0" : std::to_string(held));
    EXPECT_EQ(Note(), bought ? "" : "NotEnoughDiamonds");  // the term (no table here)
  }
}

// A purchase lowers the balance for every card: one that it no longer covers turns pale at once.
TEST_F(StoreTest, APurchaseTurnsTheCardsItLeavesUnpaidPale) {
  Open({Row(1, kItem, kDiamonds, 10, "Karashi"), Row(2, kItem, kDiamonds, 5, "Shichimi")}, 0, 12);
  // Twelve diamonds cover the 5 at first. After the first card takes 10, the 2 left cover neither
  // price, so the change can be put down to that purchase.
  ASSERT_TRUE(CardView(1).PurchaseButton()->Interactable());
  Tap(CardView(0).PurchaseButton());
  EXPECT_EQ(Diamonds(), 2);
  EXPECT_FALSE(CardView(0).PurchaseButton()->Interactable());
  EXPECT_FALSE(CardView(1).PurchaseButton()->Interactable());
  Tap(CardView(1).PurchaseButton());
  EXPECT_EQ(Note(), "NotEnoughDiamonds");
  EXPECT_EQ(Diamonds(), 2);
}

// The coin price is taken, and the row's own number of coins comes back with the item.
TEST_F(StoreTest, ACoinPriceIsTakenAndTheRowsCoinsAreAdded) {
  Open({Row(1, kItem, kCoins, 100, "50")}, 100);
  Buy(0);
  // 100 held, minus the price of 100, plus the row's 50 back.
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(Held(1), 1);
  EXPECT_EQ(View()._moneyNum->Value(), "50");
  Buy(0);  // 50 coins do not cover 100
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(Held(1), 1);
  EXPECT_EQ(Note(), "NotEnoughCoins");

  // No frame runs between this write and the check below, so the button has to follow the balance
  // at once, without the store being reopened.
  SaveDataManager::Instance()->SaveMoney(99);  // one coin short
  EXPECT_FALSE(CardView(0).PurchaseButton()->Interactable());
  Tap(CardView(0).PurchaseButton());
  EXPECT_EQ(Coins(), 99);
  EXPECT_EQ(Held(1), 1);
  EXPECT_EQ(Note(), "NotEnoughCoins");
  SaveDataManager::Instance()->SaveMoney(100);  // exactly the price: the button wakes
  ASSERT_TRUE(CardView(0).PurchaseButton()->Interactable());
  Tap(CardView(0).PurchaseButton());
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(Held(1), 2);
}

TEST_F(StoreTest, ACoinRowWithoutANumberBuysNothingAndSaysSo) {
  // In a coin row the resource file name is read as the number of coins to give back. The 500
  // coins cover the price, so the refusal comes from the name alone, and before anything is taken.
  Open({Row(1, kItem, kCoins, 100, "Karashi")}, 500);
  int purchases = 0;
  Card(0).OnPurchased.Add([&] { ++purchases; });
  Buy(0);
  EXPECT_EQ(log_.Count(LogLevel::Error, "\"Karashi\" is not a whole number"), 1);
  EXPECT_EQ(Coins(), 500);
  EXPECT_EQ(Held(1), 0);
  EXPECT_EQ(purchases, 0);
}

TEST_F(StoreTest, ASoldOutCardShowsEverythingButCannotBeBought) {
  // The sale flag is false while 1000 coins easily cover 100, so the refusal cannot come from the
  // balance.
  Open({Row(3, kItem, kCoins, 100, "0", false)}, 1000);
  ProductContentView& card = CardView(0);
  EXPECT_EQ(card.ButtonText()->Value(), "Sold Out");
  EXPECT_FALSE(card.PurchaseButton()->Interactable());
  Tap(card.PurchaseButton());
  EXPECT_EQ(Note(), "Sold Out");
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(card.PriceText()->Value(), "100");
  EXPECT_EQ(card.NameText()->Value(), "Product3");
}

TEST_F(StoreTest, OtherCategoriesShowTheirNamesAndDeliverOnlyThePayment) {
  // The diamond row's name is joined with its file field, giving "Diamond x 10"; the other two
  // rows show their names unchanged.
  Open({Row(301, kDiamondCategory, kCoins, 0, "10", true, true, "Diamond"),
        Row(101, kBGM, kDiamonds, 5, "", true, true, "Picnic Tune"),
        Row(201, kBackground, kDiamonds, 5, "", true, true, "Orchard")},
       0, 5);
  EXPECT_EQ(CardView(0).NameText()->Value(), "Diamond x 10");
  EXPECT_EQ(CardView(1).NameText()->Value(), "Picnic Tune");
  EXPECT_EQ(CardView(1).DetailText()->Value(), "BGM");
  EXPECT_EQ(CardView(2).DetailText()->Value(), "Background");
  Buy(1);
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(Held(101), 0);
  // Beyond a count of zero, the item list was never written at all: the 5 diamonds are the sole
  // change checked here.
  EXPECT_FALSE(save_->HasKey("ZaboItems"));
}

TEST_F(StoreTest, ACardOfAMissingProductOrAnUnknownCategorySaysSoAndSellsNothing) {
  Open({Row(5, 7, kCoins, 10, "0")}, 100);
  // This is counted before the press, whose own message contains the same words and would raise
  // the count.
  EXPECT_EQ(log_.Count(LogLevel::Error, "has no category 7"), 1);
  ASSERT_EQ(View().products.size(), 1u);  // the card stays, as the template shows it
  Buy(0);                                 // the press says so too, and nothing is paid for nothing
  EXPECT_EQ(log_.Count(LogLevel::Error, "has no category 7; nothing was bought"), 1);
  EXPECT_EQ(Coins(), 100);

  // The catalogue holds just product 5, so looking up 99 finds nothing and the card logs the id it
  // was given.
  Card(0).Initialize(99, &engine_.SceneContainer().Resolve<ShopModel>(),
                     SaveDataManager::Instance(), nullptr, nullptr);
  EXPECT_EQ(log_.Count(LogLevel::Error, "Error productId= 99 is not found"), 1);
}

}  // namespace
}  // namespace zabo::test
