/*
 * Checks on which launches the review question appears and what each answer does. The state
 * between launches lives in the preferences: Review::key counts the launches and
 * Review::ReviewCompletedKey ends the asking. Tests either walk through the launches one by one or
 * set the count to jump to the launch they need.
 */
#include "promo/Review.h"

#include "promo/PromoFixture.h"
#include "scenes/PromoSettings.h"

namespace zabo::test {
namespace {

class ReviewTest : public PromoTest {
 protected:
  // With is_open at "0" a launch without the question still sends its request and raises the
  // house-ad count, so LaunchUntil can use both as signs of that path.
  ReviewTest() { Serve(Record({{"is_open", "0"}})); }

  // Launches up to `last`, expecting the question on the launches in `asked` only; leaves it
  // unanswered.
  void LaunchUntil(int last, const std::vector<int>& asked) {
    // Continues from the stored count, so after LaunchUntil(4, {4}) a call of LaunchUntil(12, {})
    // runs launches 5 to 12.
    for (int launch = prefs_->GetInt(Review::key) + 1; launch <= last; ++launch) {
      SCOPED_TRACE("launch " + std::to_string(launch));
      const int requestsBefore = AppInfoRequests();
      const int houseAdCount = prefs_->GetInt(HttpClient::HouseAd_LaunchAppCountKey);
      Launch();
      const bool expected = std::find(asked.begin(), asked.end(), launch) != asked.end();
      EXPECT_EQ(ReviewDialog() != nullptr, expected);
      EXPECT_EQ(prefs_->GetInt(Review::key), launch);
      // A launch that asks leaves the house ad out entirely: no count, no request.
      EXPECT_EQ(prefs_->GetInt(HttpClient::HouseAd_LaunchAppCountKey),
                houseAdCount + (expected ? 0 : 1));
      EXPECT_EQ(AppInfoRequests(), requestsBefore + (expected ? 0 : 1));
    }
  }
};

TEST_F(ReviewTest, AsksOnTheFourthLaunchAndNeverAgainOnceDeclined) {
  LaunchUntil(4, {4});
  ASSERT_NE(ReviewDialog(), nullptr);
  Press(ReviewDialog()->View()->NotReviewButton());
  EXPECT_EQ(ReviewDialog(), nullptr);
  EXPECT_EQ(prefs_->GetInt(Review::ReviewCompletedKey), 1);
  EXPECT_TRUE(device_->opened.empty());
  LaunchUntil(12, {});
}

TEST_F(ReviewTest, UnansweredAsksAgainOnTheEighthAndACompletedKeyOfZeroIsNoAnswer) {
  // Stores the key with 0 instead of leaving it out, so that a check for mere presence would fail
  // on launch 4.
  prefs_->SetInt(Review::ReviewCompletedKey, 0);
  prefs_->Save();
  LaunchUntil(8, {4, 8});
}

TEST_F(ReviewTest, EachAnswerOpensItsPageAndEndsTheQuestion) {
  struct Case {
    const char* answer;
    Button* (AndroidReviewDialogView::*button)() const;
    const char* opens;  // empty: nothing
  };
  const Case cases[] = {
      {"review", &AndroidReviewDialogView::ReviewButton, PromoSettings::AndroidStorePage},
      {"request", &AndroidReviewDialogView::RequestButton, PromoSettings::SupportFormUrl},
      {"decline", &AndroidReviewDialogView::NotReviewButton, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // Puts each case just before the fourth launch and clears the completed key, which the case
    // before left at 1 and which would keep the dialog away.
    prefs_->SetInt(Review::key, 3);
    prefs_->SetInt(Review::ReviewCompletedKey, 0);
    prefs_->Save();
    device_->opened.clear();
    Launch();
    ASSERT_NE(ReviewDialog(), nullptr);
    Press((ReviewDialog()->View()->*c.button)());
    EXPECT_EQ(device_->opened, std::string(c.opens).empty() ? std::vector<std::string>{}
                                                            : std::vector<std::string>{c.opens});
    EXPECT_EQ(ReviewDialog(), nullptr);
    EXPECT_EQ(prefs_->GetInt(Review::ReviewCompletedKey), 1);
  }
}

}  // namespace
}  // namespace zabo::test
