#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameConstants.h"
#include "collection/CollectionFixture.h"
#include "content/GameContent.h"
#include "helpers/FrameCapture.h"
#include "helpers/LookLanguages.h"
#include "helpers/TextFit.h"
#include "platform/Presentation.h"
#include "platform/render/Bitmap.h"
#include "platform/system/Localization.h"
#include "platform/ui/RectTransform.h"

namespace zabo::test {
namespace {

// Renders the collection offscreen at the first level, half way and at the top, in English and
// Japanese, and checks that every text fits. ZABO_KEEP_SCREENSHOT=DIR keeps the pictures
// (collection-1-English.png, ...).
class CollectionLookTest : public CollectionTest,
                           public ::testing::WithParamInterface<const char*> {
 protected:
  CollectionLookTest() {
    GameContent::RegisterResources(engine_.GetResources());
    texts_->LoadFile(Localization::DefaultTablePath());
    texts_->SetLanguage(GetParam());
    engine_.ProjectContainer().BindInstance<Localization>(texts_);
  }

  Bitmap Capture(const std::string& name) { return CaptureFrame(engine_, name + "-" + GetParam()); }

  std::shared_ptr<Localization> texts_ = std::make_shared<Localization>();
};

TEST_P(CollectionLookTest, EachLevelShowsItsFruitsAndEveryTextFits) {
  for (const int level : {1, 6, GameConstants::MaxShopLevel}) {
    SCOPED_TRACE(level);
    Open(12345, level);
    const Bitmap image = Capture("collection-" + std::to_string(level));
    ASSERT_EQ(image.Width(), 1080);
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the clipped texts.
    EXPECT_EQ(ClippedTexts(View().Object()), std::vector<std::string>{});
    // Without a translation the label shows the term's own name, so any other value means the
    // table was used.
    EXPECT_NE(View()._fruitsList[0]->GetComponentInChildren<Text>()->Value(), "FruitName1");
  }
}

TEST_P(CollectionLookTest, TheLevelUpDialogShowsTheNewFruit) {
  Open(1'000'000, 5);
  Press(View().LevelUpButton());
  ASSERT_TRUE(LevelupDialog().IsShow());
  Capture("collection-levelup");
  EXPECT_EQ(ClippedTexts(LevelupDialog()._view->Object()), std::vector<std::string>{});
}

// One coin short: the pale button's note, translated, whole, on the screen and astride the
// button's top edge.
TEST_P(CollectionLookTest, ATapOnThePaleLevelUpSaysWhyNextToIt) {
  Open(2999, 1);
  Tap(View().LevelUpButton());
  Frames(15);  // faded in, and the shake is over
  EXPECT_EQ(Note().Shown(), texts_->Translate("NotEnoughCoins"));
  EXPECT_NE(Note().Shown(), "NotEnoughCoins");
  Capture("collection-refused");
  EXPECT_EQ(ClippedTexts(Note().Object()), std::vector<std::string>{});
  const Rect bubble = Note()._bubble->CanvasRect();
  const Rect button = View().LevelUpButton()->Object().GetComponent<RectTransform>()->CanvasRect();
  EXPECT_GE(bubble.x, 48);
  EXPECT_LE(bubble.x + bubble.w, 1080 - 48);
  EXPECT_LT(bubble.y, button.y);
  EXPECT_GT(bubble.y + bubble.h, button.y);
}

INSTANTIATE_TEST_SUITE_P(Languages, CollectionLookTest, ::testing::ValuesIn(LookLanguages()),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace zabo::test
