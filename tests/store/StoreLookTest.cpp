#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "content/GameContent.h"
#include "helpers/FrameCapture.h"
#include "helpers/LookChecks.h"
#include "helpers/LookLanguages.h"
#include "helpers/TextFit.h"
#include "platform/Presentation.h"
#include "platform/ads/SimulatedAdScreen.h"
#include "platform/system/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "store/AdditionalPointView.h"
#include "store/StoreFixture.h"

namespace zabo::test {
namespace {

// The store drawn in English and Japanese: its list at the top and scrolled to the end, a
// sold-out card, and the bonus question both when videos are left and when all are watched. No
// text is clipped and no button lies under the banner. ZABO_KEEP_SCREENSHOT=DIR keeps the
// pictures (store-top-English.png, ...).
class StoreLookTest : public StoreTest, public ::testing::WithParamInterface<const char*> {
 protected:
  StoreLookTest() {
    GameContent::RegisterResources(engine_.GetResources());
    texts_->LoadFile(Localization::DefaultTablePath());
    texts_->SetLanguage(GetParam());
    engine_.ProjectContainer().BindInstance<Localization>(texts_);
    SimulatedAdScreen::Create(engine_, GameContent::AdLook());
  }

  void Look(const std::string& name) {
    SCOPED_TRACE(name);
    // Waits up to 400 rounds of 2 ms, with a frame in each, for a banner to appear; without one
    // there would be nothing to hold the buttons against.
    for (int i = 0; i < 400 && BannerStrips(sdk_.Network()).empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      engine_.Frame();
    }
    const auto banners = BannerStrips(sdk_.Network());
    ASSERT_FALSE(banners.empty());
    CaptureFrame(engine_, name + "-" + GetParam());
    EXPECT_EQ(LookFaults(engine_, banners), std::vector<std::string>{});
  }

  std::shared_ptr<Localization> texts_ = std::make_shared<Localization>();
};

TEST_P(StoreLookTest, TheStoreItsCardsAndTheBonusQuestionFit) {
  Open({Row(1, kItem, kCoins, 300, "Karashi", true, true, "ItemName_Karashi"),
        Row(2, kItem, kCoins, 300, "Shichimi", false, true, "ItemName_Shichimi"),
        Row(3, kItem, kCoins, 150, "Miso", true, true, "ItemName_Miso"),
        Row(4, kItem, kDiamonds, 2, "Yuzu", true, true, "ItemName_Yuzu"),
        Row(301, kDiamondCategory, kCoins, 1000, "10", true, true, "Diamond")},
       -12345, 12);
  Look("store-top");
  // Compared with the translated term, so the same line holds in both languages.
  EXPECT_EQ(CardView(1).ButtonText()->Value(), texts_->Translate("Sold Out"));
  ScrollRect& list = *View().Content->Parent()->GetComponent<ScrollRect>();
  list.ScrollTo(list.MaxOffset());
  // Look runs frames only while no banner is up, so the scrolled list needs this one before it is
  // captured.
  engine_.Frame();
  Look("store-scrolled");

  Press(View().RewardButton());
  Look("bonus-panel");
  auto& bonus = *store_->_additionalPointPresenter;
  Press(bonus.Object().GetComponent<AdditionalPointView>()->MovieButton());
  Look("bonus-ask");
  Press(bonus.OpenDialog()->_dialogView->NoButton());
  engine_.Frame();
  // Written while the store is open: the next press on the movie button has to pick up the new
  // count without a reload.
  save_->Save("WatchPointAddedVideoTimes", 5);
  Press(bonus.Object().GetComponent<AdditionalPointView>()->MovieButton());
  Look("bonus-all-watched");
}

// A tap on a pale buy button: the note says which balance is short, in the player's language,
// whole and on the screen, whichever edge the button is near.
TEST_P(StoreLookTest, ATapOnAPaleBuyButtonSaysWhichBalanceIsShort) {
  Open({Row(1, kItem, kCoins, 300, "Karashi", true, true, "ItemName_Karashi"),
        Row(4, kItem, kDiamonds, 2, "Yuzu", true, true, "ItemName_Yuzu")},
       299, 1);
  for (const auto& [card, term] : {std::pair{0, "NotEnoughCoins"}, {1, "NotEnoughDiamonds"}}) {
    SCOPED_TRACE(term);
    Tap(CardView(card).PurchaseButton());
    Frames(15);
    EXPECT_EQ(Note(), texts_->Translate(term));
    EXPECT_NE(Note(), term);
    Look(std::string("store-refused-") + term);
    EXPECT_EQ(ClippedTexts(View()._refusalNote->Object()), std::vector<std::string>{});
    const Rect bubble = View()._refusalNote->_bubble->CanvasRect();
    EXPECT_GE(bubble.x, 48);
    EXPECT_LE(bubble.x + bubble.w, 1080 - 48);
  }
  EXPECT_EQ(Coins(), 299);
  EXPECT_EQ(Diamonds(), 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, StoreLookTest, ::testing::ValuesIn(LookLanguages()),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace zabo::test
