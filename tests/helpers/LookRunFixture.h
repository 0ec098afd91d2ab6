#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "helpers/FrameCapture.h"
#include "helpers/GameRunFixture.h"
#include "helpers/LookChecks.h"
#include "helpers/LookLanguages.h"
#include "platform/Presentation.h"
#include "platform/ads/SimulatedAdScreen.h"
#include "platform/system/Localization.h"

namespace zabo::test {

// The whole game in the language of the test's parameter, drawn with its banner: Look() keeps
// the picture (ZABO_KEEP_SCREENSHOT=DIR, as NAME-LANGUAGE.png) and reports what breaks the look.
class LookRunTest : public GameRunTest, public ::testing::WithParamInterface<const char*> {
 protected:
  LookRunTest() {
    GameContent::RegisterResources(engine_.GetResources());
    texts_->LoadFile(Localization::DefaultTablePath());
    texts_->SetLanguage(GetParam());
    engine_.ProjectContainer().BindInstance<Localization>(texts_);
    SimulatedAdScreen::Create(engine_, GameContent::AdLook());
  }

  // Boots to the title and waits for the banner, which every screen after it keeps.
  void BootWithBanner() {
    BootToTitle();
    ASSERT_TRUE(FramesUntil([&] { return !BannerStrips(sdk_.Network()).empty(); }));
  }

  std::vector<std::string> Look(const std::string& screen) {
    CaptureFrame(engine_, screen + "-" + GetParam());
    return LookFaults(engine_, BannerStrips(sdk_.Network()));
  }

  std::shared_ptr<Localization> texts_ = std::make_shared<Localization>();
};

#define ZABO_LOOK_LANGUAGES(Suite)                                                 \
  INSTANTIATE_TEST_SUITE_P(Languages, Suite, ::testing::ValuesIn(LookLanguages()), \
                           [](const auto& info) { return std::string(info.param); })

}  // namespace zabo::test
