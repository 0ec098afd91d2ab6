#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/GameContent.h"
#include "helpers/FrameCapture.h"
#include "helpers/LookLanguages.h"
#include "helpers/TextFit.h"
#include "items/ItemSceneFixture.h"
#include "platform/Presentation.h"
#include "platform/render/Bitmap.h"
#include "platform/system/Localization.h"
#include "platform/ui/Text.h"
#include "scenes/SafeArea.h"

namespace zabo::test {
namespace {

// Renders the item menu and the item detail dialog offscreen in English and Japanese, and checks
// that every text on them fits its box without being clipped.
// ZABO_KEEP_SCREENSHOT=DIR keeps the pictures (item-slots-English.png, ...) for a look.
class ItemLookTest : public ItemSceneTest, public ::testing::WithParamInterface<const char*> {
 protected:
  ItemLookTest() {
    GameContent::RegisterResources(engine_.GetResources());
    texts_->LoadFile(Localization::DefaultTablePath());
    texts_->SetLanguage(GetParam());
    engine_.ProjectContainer().BindInstance<Localization>(texts_);
    Reload();  // the scene's fixed captions are taken when it is built
  }

  Bitmap Capture(const std::string& name) { return CaptureFrame(engine_, name + "-" + GetParam()); }

  static bool OffWhite(Rgba8 p) { return p.r > 240 && p.g > 235 && p.b > 225; }

  std::shared_ptr<Localization> texts_ = std::make_shared<Localization>();
};

TEST_P(ItemLookTest, TheMenuShowsItsSlotsAndEveryTextFits) {
  Inventory().AddItem(1, 2);
  Inventory().AddItem(2, 1);
  Inventory().AddItem(3, 3);
  ASSERT_TRUE(User().UseItem(3));  // one slot used up in this game
  Menu().Show();
  const Bitmap image = Capture("item-slots");
  ASSERT_EQ(image.Width(), 1080);
  EXPECT_TRUE(OffWhite(image.At(540, 960 - 470)));  // the panel, between title and slots
  EXPECT_FALSE(OffWhite(image.At(540, 40)));        // the field behind is dimmed
  EXPECT_EQ(ClippedTexts(MenuView().Object()), std::vector<std::string>{});
}

TEST_P(ItemLookTest, TheDialogOfEachItemFits) {
  for (int id = 1; id <= 4; ++id) {
    SCOPED_TRACE(id);
    Dialog().Show(id);
    ASSERT_TRUE(Dialog().IsShow());
    EXPECT_NE(DialogView().CaptionText()->Value(), "ItemName_" + ItemArt::FileName(id))
        << "translated";
    EXPECT_EQ(ClippedTexts(DialogView().Object()), std::vector<std::string>{});
    const Bitmap image = Capture("item-detail-" + std::to_string(id));
    // The panel's margin, left of the detail text, halfway down the part the banner leaves.
    EXPECT_TRUE(
        OffWhite(image.At(145, static_cast<int>((1920 - SafeArea::BannerHeight(engine_)) / 2))));
    EXPECT_FALSE(OffWhite(image.At(540, 40)));
  }
}

TEST_P(ItemLookTest, ThePaleSlotOfAnItemNotHeldOpensItsDialogWithTheReason) {
  Menu().Show();
  Tap(*MenuView().Buttons()[3]);
  ASSERT_TRUE(Dialog().IsShow());
  EXPECT_EQ(DialogView().HintText()->Value(), texts_->Translate("ItemNoneHeld"));
  EXPECT_NE(DialogView().HintText()->Value(), "ItemNoneHeld");
  EXPECT_EQ(ClippedTexts(DialogView().Object()), std::vector<std::string>{});
  Capture("item-detail-none-held");
  for (const char* reason : {"ItemUsedThisGame", "ItemFieldEmpty"}) {  // the other reasons fit too
    SCOPED_TRACE(reason);
    Dialog().ShowUnusable(2, reason);
    EXPECT_NE(DialogView().HintText()->Value(), reason);
    EXPECT_EQ(ClippedTexts(DialogView().Object()), std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ItemLookTest, ::testing::ValuesIn(LookLanguages()),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace zabo::test
