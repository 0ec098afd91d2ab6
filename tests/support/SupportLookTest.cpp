#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/LookRunFixture.h"
#include "support/SupportSceneButton.h"
#include "support/SupportSceneView.h"

namespace zabo::test {
namespace {

// The support screen and the title with its support button, in both languages: every button
// above the banner and clear of the edges, every caption whole and translated.
// ZABO_KEEP_SCREENSHOT=DIR keeps support-English.png and support-Japanese.png.
using SupportLookTest = LookRunTest;

TEST_P(SupportLookTest, TheSupportScreenKeepsItsButtonsAboveTheBannerAndItsTextsWhole) {
  BootWithBanner();
  EXPECT_EQ(Look("title-support"), std::vector<std::string>{});
  Press(engine_.FindObjectOfType<SupportSceneButton>()->supportSceneButton.Get());
  Frames(2);
  ASSERT_EQ(engine_.ActiveSceneName(), SupportSceneButton::kSupportScene);
  EXPECT_EQ(Look("support"), std::vector<std::string>{});
  const SupportSceneView& view = *engine_.FindObjectOfType<SupportSceneView>();
  for (Button* button : {view.LicenseButton(), view.SupportButton(), view.PrivacyButton(),
                         view.TermsButton(), view.BackButton()}) {
    const std::string& caption = button->Object().GetComponentInChildren<Text>()->Value();
    EXPECT_EQ(caption.find("Support"), std::string::npos) << "a term, not its translation";
  }
}

ZABO_LOOK_LANGUAGES(SupportLookTest);

}  // namespace
}  // namespace zabo::test
