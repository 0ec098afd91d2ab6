/*
 * Runs the game headed for the support screen with the system browser replaced by a recorder, then
 * checks what its buttons do. The fixture binds the recorder before a test boots the game, so a
 * press on a link ends up as a string in the recorder's list. Two tests enter through the title's
 * button; the back test loads scenes directly, to choose which one came before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "helpers/GameRunFixture.h"
#include "platform/system/SystemServices.h"
#include "scenes/PromoSettings.h"
#include "support/SupportSceneButton.h"
#include "support/SupportScenePresenter.h"
#include "support/SupportSceneView.h"

namespace zabo::test {
namespace {

// A browser that only records what it was asked to open, and can be told to fail.
class RecordingBrowser : public SystemServices {
 public:
  RecordingBrowser() : SystemServices(false) {}
  bool OpenURL(std::string_view url) override {
    // Copies the text, since the view may not outlive the call.
    opened.emplace_back(url);
    return opens;
  }

  std::vector<std::string> opened;
  bool opens = true;
};

// The whole game, with the support screen reached from the title's support button.
class SupportScreenTest : public GameRunTest {
 protected:
  // The member initialiser has already made browser_ when this body runs, so the container never
  // receives a null pointer.
  SupportScreenTest() {
    engine_.ProjectContainer().BindInstance<SystemServices>(
        std::static_pointer_cast<SystemServices>(browser_));
  }

  // A failed ASSERT here returns from this helper only; the calling test carries on.
  void OpenFromTitle() {
    BootToTitle();
    auto* button = engine_.FindObjectOfType<SupportSceneButton>();
    ASSERT_NE(button, nullptr) << "the title carries the support button";
    Press(button->supportSceneButton.Get());
    Frames(2);
    ASSERT_EQ(engine_.ActiveSceneName(), SupportSceneButton::kSupportScene);
  }
  // Dereferences the lookup unchecked, so call it only while the support screen is loaded.
  SupportSceneView& View() { return *engine_.FindObjectOfType<SupportSceneView>(); }

  std::shared_ptr<RecordingBrowser> browser_ = std::make_shared<RecordingBrowser>();
};

TEST_F(SupportScreenTest, EachLinkOpensItsPageEveryTimeAndTheScreenStays) {
  OpenFromTitle();
  struct Case {
    Button* button;
    std::string url;
  };
  const std::vector<Case> cases{{View().LicenseButton(), PromoSettings::LicenseNoticesUrl},
                                {View().SupportButton(), PromoSettings::SupportFormUrl},
                                {View().PrivacyButton(), PromoSettings::PrivacyPolicyUrl},
                                {View().TermsButton(), PromoSettings::TermsOfServiceUrl}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Checked separately because the recorder accepts any string.
    EXPECT_TRUE(SystemServices::IsOpenableUrl(c.url));
    // Without this the second link would find four entries instead of its own two.
    browser_->opened.clear();
    Press(c.button);
    Press(c.button);
    Frames(2);
    EXPECT_EQ(browser_->opened, (std::vector<std::string>{c.url, c.url}));
    EXPECT_EQ(engine_.ActiveSceneName(), SupportSceneButton::kSupportScene);
  }
}

TEST_F(SupportScreenTest, APageThatCannotBeOpenedIsLoggedAndTheScreenStays) {
  // OpenURL still records the address but now returns false.
  browser_->opens = false;
  OpenFromTitle();
  Press(View().PrivacyButton());
  Frames(2);
  EXPECT_TRUE(log_.Contains(std::string("could not open ") + PromoSettings::PrivacyPolicyUrl));
  EXPECT_EQ(engine_.ActiveSceneName(), SupportSceneButton::kSupportScene);
}

TEST_F(SupportScreenTest, BackButtonAndBackKeyLeadToTheTitleWhicheverScreenCameBefore) {
  // Two ways back times three earlier screens gives six passes, each booted anew; coming from Shop
  // must still end at Title.
  for (const bool key : {false, true}) {
    for (const char* before : {"Title", "Shop", "Collection"}) {
      SCOPED_TRACE(std::string(before) + (key ? " key" : " button"));
      BootToTitle();
      engine_.LoadScene(before);
      Frames(2);
      engine_.LoadScene(SupportSceneButton::kSupportScene);
      Frames(2);
      ASSERT_EQ(engine_.ActiveSceneName(), SupportSceneButton::kSupportScene);
      if (key)
        engine_.GetInput().QueueBack();
      else
        Press(View().BackButton());
      Frames(2);
      EXPECT_EQ(engine_.ActiveSceneName(), "Title");
    }
  }
}

}  // namespace
}  // namespace zabo::test
