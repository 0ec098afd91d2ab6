/*
 * Draws the promotion popup and the review question in one language per test instance and checks
 * both for layout faults. The constructor binds the texts of that language into the engine before
 * Launch() builds the scene, so they are in place when the overlays are made. The first launch
 * shows a served sample record, the second follows a change to the stored preferences, and both
 * use the fixture's one engine and local server.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include "content/GameContent.h"
#include "helpers/FrameCapture.h"
#include "helpers/LookChecks.h"
#include "helpers/LookLanguages.h"
#include "platform/Presentation.h"
#include "platform/system/Localization.h"
#include "promo/PromoFixture.h"
#include "promo/Review.h"

namespace zabo::test {
namespace {

// The sample record of the development server in each language, and the review question: both
// drawn, every text whole and every button where a thumb reaches it. ZABO_KEEP_SCREENSHOT=DIR
// keeps the pictures.
class PromoLookTest : public PromoTest, public ::testing::WithParamInterface<const char*> {
 protected:
  PromoLookTest() {
    GameContent::RegisterResources(engine_.GetResources());
    texts_->LoadFile(Localization::DefaultTablePath());
    texts_->SetLanguage(GetParam());
    engine_.ProjectContainer().BindInstance<Localization>(texts_);
  }
  static std::string SampleRecord(const std::string& language) {
    const auto folder =
        std::filesystem::path(ZABO_ASSET_DIR).parent_path() / "tools/house-ad-server/sample";
    std::ifstream in(
        folder / "appinfo" /
        (language == Localization::kJapanese ? "default.Japanese.json" : "default.json"));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::shared_ptr<Localization> texts_ = std::make_shared<Localization>();
};

TEST_P(PromoLookTest, ThePopupAndTheQuestionFitInEachLanguage) {
  const std::string record = SampleRecord(GetParam());
  // A file that cannot be opened reads as an empty string, so this stops the test before the
  // parser throws on it.
  ASSERT_FALSE(record.empty());
  Serve(nlohmann::json::parse(record));
  // Serve() has a picture only at "pic", so this path needs a route of its own.
  server_.Route("/appimage/marbles", [] {
    return TestHttpServer::Response{
        200, "OK", {}, Png(64, 40, std::vector<std::uint32_t>(64 * 40, 0xFF7A59FF))};
  });
  Launch();
  ASSERT_TRUE(PopupShown());
  CaptureFrame(engine_, std::string("house-ad-") + GetParam());
  EXPECT_EQ(LookFaults(engine_, {}), std::vector<std::string>{});

  // The value has to be stored before the second Launch() builds the scene for the question to
  // appear.
  prefs_->SetInt(Review::key, 3);
  prefs_->Save();
  Launch();
  ASSERT_NE(ReviewDialog(), nullptr);
  CaptureFrame(engine_, std::string("review-") + GetParam());
  EXPECT_EQ(LookFaults(engine_, {}), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, PromoLookTest, ::testing::ValuesIn(LookLanguages()));

}  // namespace
}  // namespace zabo::test
