#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ads/AdMobRewardVideo.h"
#include "helpers/SaveOnDisk.h"
#include "store/StoreFixture.h"

namespace zabo::test {
namespace {

// The save file's commits are where a kill can fall: an action of one commit keeps all of its
// changes or none.
class PurchaseInOneWriteTest : public StoreTest {
 protected:
  std::uint64_t Commits() { return save_->Store().Commits(); }
  std::optional<std::string> Disk(const std::string& key) { return OnDisk(save_->File(), key); }
};

TEST_F(PurchaseInOneWriteTest, APurchaseIsOneCommitOfThePriceAndTheItem) {
  struct Case {
    const char* name;
    std::string row;
    int coins, diamonds;
    const char *coinsAfter, *diamondsAfter;
    bool paysCoins;
  };
  for (const Case& c :
       {Case{"coins", Row(1, kItem, kCoins, 150, "0"), 150, 0, "0", "0", true},
        Case{"coins back", Row(1, kItem, kCoins, 150, "20"), 200, 3, "70", "3", true},
        Case{"diamonds", Row(1, kItem, kDiamonds, 10, "Shichimi"), 5, 12, "5", "2", false}}) {
    SCOPED_TRACE(c.name);
    save_->DeleteKey("ZaboItems");
    Open({c.row}, c.coins, c.diamonds);
    const auto before = Commits();
    int raised = 0;
    std::optional<std::string> itemsWhenRaised;
    Event<>& moneyUpdated = SaveDataManager::Instance()->MoneyUpdated;
    const auto handler = moneyUpdated.Add([&] {
      ++raised;
      itemsWhenRaised = Disk("ZaboItems");
    });
    Buy(0);
    moneyUpdated.Remove(handler);
    EXPECT_EQ(Commits(), before + 1);
    EXPECT_EQ(Disk("Money"), c.coinsAfter);
    EXPECT_EQ(Disk("Diamond"), c.diamondsAfter);
    EXPECT_EQ(Disk("ZaboItems"), "[{\"count\":1,\"id\":1}]");
    // The coins' event comes once, when the item is already in the file with them.
    EXPECT_EQ(raised, c.paysCoins ? 1 : 0);
    EXPECT_EQ(itemsWhenRaised, c.paysCoins ? Disk("ZaboItems") : std::nullopt);
    EXPECT_EQ(View()._moneyNum->Value(), c.coinsAfter);
    EXPECT_EQ(CardView(0).ItemCountText()->Value(), "1");
  }
}

// A purchase whose commit the file refuses leaves the file as it was, price and item alike; the
// game goes on with both, and both reach the file with the next write that works.
TEST_F(PurchaseInOneWriteTest, ARefusedPurchaseLeavesTheFileWithNeitherChange) {
  Open({Row(1, kItem, kCoins, 150, "0")}, 150);
  {
    HeldWriteLock other(save_->File());
    Buy(0);
    EXPECT_EQ(Disk("Money"), "150");
    EXPECT_EQ(Disk("ZaboItems"), std::nullopt);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Held(1), 1);
    EXPECT_EQ(View()._moneyNum->Value(), "0");
  }
  const auto before = Commits();
  save_->Flush();
  EXPECT_EQ(Commits(), before + 1);
  EXPECT_EQ(Disk("Money"), "0");
  EXPECT_EQ(Disk("ZaboItems"), "[{\"count\":1,\"id\":1}]");
}

TEST_F(PurchaseInOneWriteTest, AVideoRewardIsOneCommitOfTheDiamondAndTheCount) {
  save_->Save("WatchPointAddedVideoTimes", 2);
  Open({}, 0, 7);
  const auto before = Commits();
  store_->_adMobRewardVideo->OnAdRewarded.Raise();
  EXPECT_EQ(Commits(), before + 1);
  EXPECT_EQ(Disk("Diamond"), "8");
  EXPECT_EQ(Disk("WatchPointAddedVideoTimes"), "3");
  EXPECT_EQ(Header(), "8");

  {
    HeldWriteLock other(save_->File());
    store_->_adMobRewardVideo->OnAdRewarded.Raise();
    EXPECT_EQ(Disk("Diamond"), "8");
    EXPECT_EQ(Disk("WatchPointAddedVideoTimes"), "3");
    EXPECT_EQ(Diamonds(), 9);
  }
  save_->Flush();
  EXPECT_EQ(Disk("Diamond"), "9");
  EXPECT_EQ(Disk("WatchPointAddedVideoTimes"), "4");
}

}  // namespace
}  // namespace zabo::test
