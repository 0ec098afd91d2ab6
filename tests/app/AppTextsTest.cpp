/*
 * Checks small decisions the app makes from plain input: the version label for each mix of
 * switches, the language chosen for a device, and the reading of an operating system's version.
 * The label and version checks call static functions directly, while the language check needs a
 * live engine with system services bound to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdMobConstants.h"
#include "app/ApplicationVersionView.h"
#include "app/BootScene.h"
#include "app/GameConstants.h"
#include "app/Localize.h"
#include "platform/engine/Engine.h"
#include "platform/system/SystemServices.h"

namespace zabo {
namespace {

TEST(ApplicationVersionViewTest, VersionTextNamesTestAdsAndDebugBuilds) {
  struct Case {
    bool adTest, debug;
    std::string expected;
  };
  const std::string v = "v" + GameConstants::ApplicationVersion;
  // The suffixes keep a fixed order, test ads before debug, so both switches give the version
  // followed by "|adtest|debug".
  for (const Case& c : {Case{false, false, v}, Case{true, false, v + "|adtest"},
                        Case{false, true, v + "|debug"}, Case{true, true, v + "|adtest|debug"}}) {
    EXPECT_EQ(ApplicationVersionView::CreateVersionText(c.adTest, c.debug), c.expected);
  }
  // The debug switch is fixed by the build; the label follows it.
  const bool savedAds = AdMobConstants::IsAdMobTestMode;
  // The overload without arguments reads this process-wide flag, so it is set here and put back
  // afterwards for the tests that follow.
  AdMobConstants::IsAdMobTestMode = true;
  EXPECT_EQ(ApplicationVersionView::CreateVersionText(),
            v + "|adtest" + (GameConstants::IsDebugMode ? "|debug" : ""));
  AdMobConstants::IsAdMobTestMode = savedAds;
}

// System services that report the language given to them, in place of the device's own.
class FixedLanguage : public SystemServices {
 public:
  explicit FixedLanguage(std::string language)
      : SystemServices(false), language_(std::move(language)) {}
  std::string SystemLanguage() const override { return language_; }

 private:
  std::string language_;
};

TEST(LocalizeTest, DeviceLanguageIsJapaneseOrElseEnglish) {
  for (const auto& [system, expected] :
       std::vector<std::pair<std::string, std::string>>{{"Japanese", "Japanese"},
                                                        {"French", "English"},
                                                        {"English", "English"},
                                                        {"Unknown", "English"}}) {
    // GetDeviceLanguage is static and is handed no engine, so each case has its own, with its
    // services bound before the call.
    Engine engine;
    engine.ProjectContainer().BindInstance<SystemServices>(std::make_shared<FixedLanguage>(system));
    EXPECT_EQ(Localize::GetDeviceLanguage(), expected) << system;
  }
  // The loop's engines are gone by now; the text asked for comes back as it is.
  EXPECT_EQ(Localize().GetText("Sold Out"), "Sold Out");
}

TEST(BootSceneTest, OperatingSystemVersionNeedsTwoToFourNumbers) {
  using Version = std::optional<std::vector<int>>;
  EXPECT_EQ(BootScene::ParseVersion("iOS 17.2.1"), Version({17, 2, 1}));
  EXPECT_EQ(BootScene::ParseVersion("iPadOS 16.0"), Version({16, 0}));
  EXPECT_EQ(BootScene::ParseVersion("Linux 6.1.0.13-amd64"), Version({6, 1, 0, 13}));
  EXPECT_EQ(BootScene::ParseVersion("Linux 6 x86_64"), std::nullopt);
  EXPECT_EQ(BootScene::ParseVersion("1.2.3.4.5"), std::nullopt);
  // 99999999999 is above 2147483647, the largest 32-bit int, and the whole version is refused, not
  // cut short.
  EXPECT_EQ(BootScene::ParseVersion("v99999999999.1"), std::nullopt);
  EXPECT_EQ(BootScene::ParseVersion(""), std::nullopt);
}

}  // namespace
}  // namespace zabo
