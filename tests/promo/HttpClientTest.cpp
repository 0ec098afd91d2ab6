/*
 * Checks when the house ad popup appears, what it shows and what its buttons do, by launching the
 * game against a local test server. A test sets the served record, the stored preferences or the
 * device clock, launches, and then looks at the popup, the log, the requests and the opened links.
 * Preferences last from one launch to the next within a test, so the launch counts and the last
 * display time decide what later launches do.
 */
#include "promo/HttpClient.h"

#include <limits>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "promo/PromoFixture.h"
#include "promo/Review.h"
#include "scenes/PromoSettings.h"

namespace zabo::test {
namespace {

using HttpClientTest = PromoTest;

// Gives a missing text a readable value, so that a comparison fails with a message instead of
// following an empty reference.
std::string Caption(const Ref<Text>& text) {
  return text ? text->Value() : "(none)";
}

TEST_F(HttpClientTest, FirstLaunchShowsTheRecordAndStoresTheTimeInItsFixedForm) {
  // The title holds a backslash and an n as two characters, not a line break; turning them into
  // one is the client's work.
  Serve(Record({{"title", "Two words\\nnext line"},
                {"description", "Roll the marbles."},
                {"yes_button_text", "Take a look"},
                {"no_button_text", "Not now"},
                {"extra", "ignored"}}));
  Launch();

  EXPECT_EQ(prefs_->GetInt(HttpClient::HouseAd_LaunchAppCountKey), 1);
  EXPECT_TRUE(log_.Contains("Start launch_count=1"));
  ASSERT_TRUE(PopupShown());
  EXPECT_TRUE(client_->_touchGuardPanel->ActiveSelf());
  // The mark breaks the line; spaces turn into no-break spaces, so only the mark breaks it.
  EXPECT_EQ(Caption(client_->_titleText), "Two\u00A0words\nnext\u00A0line");
  EXPECT_EQ(Caption(client_->_descriptionText), "Roll\u00A0the\u00A0marbles.");
  EXPECT_EQ(Caption(client_->_yesButtonText), "Take a look");
  EXPECT_EQ(Caption(client_->_noButtonText), "Not now");
  ASSERT_TRUE(client_->_image && client_->_image->Sprite());
  // The sides differ, so a swap of width and height would be noticed.
  EXPECT_EQ(client_->_image->Sprite()->Width(), 4);
  EXPECT_EQ(client_->_image->Sprite()->Height(), 2);
  EXPECT_EQ(prefs_->GetString(HttpClient::HouseAd_LastDisplayOwnAdTimeKey), "2026/12/24 09:00:00");
  // The whole list is compared: one request for the record, then one for its picture, and no
  // others.
  EXPECT_EQ(
      server_.Targets(),
      (std::vector<std::string>{
          "/appinfo?bundle_identifier=com.example.zabo&os=Unknown&lang=English", "/appimage/pic"}));
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(Errors().empty()) << Errors().front();

  // The second button takes the whole layer away, touch guard included.
  Press(client_->_noButton.Get());
  EXPECT_FALSE(client_->Object().ActiveSelf());
  EXPECT_TRUE(device_->opened.empty());
}

TEST_F(HttpClientTest, StartLaunchCountThreeHoldsTheFirstTwoLaunchesBack) {
  Serve(Record({{"start_show_launch_count", "3"}}));
  for (int launch = 1; launch <= 3; ++launch) {
    SCOPED_TRACE(launch);
    Launch();
    EXPECT_EQ(PopupShown(), launch == 3);
    // Launches 1 and 2 are below 3 and log why they hold back. The launch number is part of the
    // text, so a line from another launch is not counted.
    EXPECT_EQ(log_.Count(LogLevel::Info, "launch_app_count=" + std::to_string(launch) +
                                             ", start_show_launch_count=3"),
              launch < 3 ? 1 : 0);
  }
}

TEST_F(HttpClientTest, DisplayTimeSixtyHoldsAt59MinutesAndShowsAt61) {
  Serve(Record({{"display_time", "60"}}));
  Launch();
  ASSERT_TRUE(PopupShown());
  // 59 minutes after the display at 09:00. This launch must not renew the stored time, or the one
  // at 10:01 would be only 2 minutes after it and be held back too.
  device_->now = {2026, 12, 24, 9, 59, 0};
  Launch();
  EXPECT_FALSE(PopupShown());
  EXPECT_TRUE(log_.Contains("60分、時間が経過してないので表示しない"));
  device_->now = {2026, 12, 24, 10, 1, 0};
  Launch();
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(prefs_->GetString(HttpClient::HouseAd_LastDisplayOwnAdTimeKey), "2026/12/24 10:01:00");
}

TEST_F(HttpClientTest, SwitchedOffStaysOffWhateverTheLaunchCount) {
  Serve(Record({{"is_open", "0"}}));
  // Far above a usual threshold, so only the switch can hold the popup back. The count still
  // rises, to 501.
  prefs_->SetInt(HttpClient::HouseAd_LaunchAppCountKey, 500);
  prefs_->Save();
  Launch();
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(log_.Count(LogLevel::Info, "表示設定が off になっている"), 1);
  EXPECT_EQ(prefs_->GetInt(HttpClient::HouseAd_LaunchAppCountKey), 501);
}

// A launch count at the 32-bit limit stays there. One that wrapped round to a negative number
// would hold the house ad back for good, and ask the review question on the wrong launches.
TEST_F(HttpClientTest, EachLaunchCountStopsAtTheLimit) {
  constexpr int kMost = std::numeric_limits<int>::max();
  Serve(Record());
  for (const char* key : {HttpClient::HouseAd_LaunchAppCountKey, Review::key}) {
    SCOPED_TRACE(key);
    // Both counts are reset before the one under test is raised; the other order would wipe the
    // limit again. The display time is reset too, or the popup of the first round could hold back
    // that of the second.
    prefs_->SetInt(HttpClient::HouseAd_LaunchAppCountKey, 0);
    prefs_->SetInt(Review::key, 0);
    prefs_->SetString(HttpClient::HouseAd_LastDisplayOwnAdTimeKey, HttpClient::kNeverShown);
    prefs_->SetInt(key, kMost);
    prefs_->Save();
    for (int launch = 1; launch <= 2; ++launch) {
      Launch();
      EXPECT_EQ(prefs_->GetInt(key), kMost);
      // 2147483647 leaves 3 when divided by four, and the count that began at 0 reaches only 2
      // here, so neither brings up the question.
      EXPECT_EQ(ReviewDialog(), nullptr);  // the limit is no multiple of four
      if (launch == 1) {
        EXPECT_TRUE(PopupShown());
      }
    }
    // Comparing with a std::string compares the characters; two plain char pointers would compare
    // addresses.
    const bool houseAd = key == std::string(HttpClient::HouseAd_LaunchAppCountKey);
    // The logged count is that of the house ad: at the limit when its own key is under test,
    // otherwise 2 after two launches from 0.
    EXPECT_TRUE(log_.Contains("Start launch_count=" + std::to_string(houseAd ? kMost : 2)));
  }
}

TEST_F(HttpClientTest, DebugModeShowsOnEveryLaunchAndSendsItsOs) {
  // Switched off and asking for nine launches, this record would hold the popup back on both
  // counts; debug mode overrides them.
  Serve(Record({{"is_open", "0"}, {"start_show_launch_count", "9"}}));
  configure_ = [](HttpClient& client) {
    client.IsDebugMode = true;
    client._debugOS = "Test OS";
  };
  for (int launch = 1; launch <= 2; ++launch) {
    SCOPED_TRACE(launch);
    Launch();
    EXPECT_TRUE(PopupShown());
    EXPECT_TRUE(client_->_debugRequestButton->Object().ActiveSelf());
  }
  EXPECT_NE(server_.Targets().front().find("&os=Test%20OS&"), std::string::npos);

  // Its button fetches the popup again after it was closed.
  Press(client_->_noButton.Get());
  Press(client_->_debugRequestButton.Get());
  // The answer comes over a real connection, so each frame is given a millisecond of real time,
  // and the frame limit ends the wait if no popup comes.
  for (int frame = 0; frame < kMaxFrames && !PopupShown(); ++frame) {
    engine_.Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(PopupShown());
}

TEST_F(HttpClientTest, WithoutCaptionsOrLinkTheDefaultsHoldAndYesOpensTheHomePage) {
  Serve(Record());
  Launch();
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(Caption(client_->_yesButtonText), "Yes");
  EXPECT_EQ(Caption(client_->_noButtonText), "No");
  EXPECT_FALSE(client_->_debugRequestButton->Object().ActiveSelf());
  EXPECT_TRUE(client_->_debugRemoteText->Object().ActiveSelf());  // not the production service
  EXPECT_EQ(Caption(client_->_debugRemoteText), "接続先:Local");
  Press(client_->_yesButton.Get());
  EXPECT_TRUE(log_.Contains(std::string("OpenURL=") + PromoSettings::MakerHomePage));
  EXPECT_EQ(device_->opened, std::vector<std::string>{PromoSettings::MakerHomePage});
  EXPECT_FALSE(client_->Object().ActiveSelf());
}

TEST_F(HttpClientTest, ThePictureIdStaysOnePathSegment) {
  // Left as they are, a slash would start a new segment, a question mark the query and a hash the
  // fragment. An id of just two dots means the parent folder in a path, so there the dots are
  // encoded as well; in the first id they stay, since the encoded slash keeps them part of a
  // longer segment.
  for (const auto& [id, target] :
       std::vector<std::pair<std::string, std::string>>{{"../x?y", "/appimage/..%2Fx%3Fy"},
                                                        {"..", "/appimage/%2E%2E"},
                                                        {"a b#c", "/appimage/a%20b%23c"}}) {
    SCOPED_TRACE(id);
    // With a display time of -1 an earlier display does not hold the next launch back, so one test
    // can launch repeatedly.
    Serve(Record({{"imageid", id}, {"display_time", "-1"}}));
    Launch();
    EXPECT_EQ(server_.Targets().back(), target);
    EXPECT_FALSE(PopupShown());  // the server has no such picture
  }
}

TEST_F(HttpClientTest, OnlyAnHttpOrHttpsLinkIsOpened) {
  prefs_->SetInt(Review::ReviewCompletedKey, 1);  // five launches: keep the question away
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "intent://scan/#Intent;end",
                          "/appinfo", "https://shop.example.com/app"}) {
    SCOPED_TRACE(url);
    Serve(Record({{"url", url}, {"display_time", "-1"}}));
    // Emptied on each pass, so that the size below counts this link alone.
    device_->opened.clear();
    Launch();
    ASSERT_TRUE(PopupShown());
    Press(client_->_yesButton.Get());
    // Of these links only the last has a web scheme. Each of the others, the bare path included,
    // must open nothing and log one error.
    const bool web = std::string_view(url).starts_with("https://");
    EXPECT_EQ(device_->opened.size(), web ? 1u : 0u);
    EXPECT_EQ(Errors().size(), web ? 0u : 1u);
    EXPECT_FALSE(client_->Object().ActiveSelf());  // the popup closes either way
  }
}

// The production setting of an unconfigured build: nothing is sent, one error, no popup.
TEST_F(HttpClientTest, APlaceholderProductionHostFailsClosed) {
  configure_ = [](HttpClient& client) {
    client._connectionMode = HttpClient::ConnectionMode::Production;
  };
  Launch();
  // The count is that of the local test server, which a client in production mode must not fall
  // back to.
  EXPECT_EQ(server_.Requests(), 0);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_TRUE(Errors().front().starts_with("GetAppInfo Error")) << Errors().front();
  EXPECT_FALSE(PopupShown());
  EXPECT_FALSE(client_->_debugRemoteText->Object().ActiveSelf());
}

// Back closes the popup as its second button does, and the question without an answer: it comes
// again four launches later.
TEST_F(HttpClientTest, BackClosesThePopupAndLeavesTheQuestionUnanswered) {
  Serve(Record());
  Launch();
  ASSERT_TRUE(PopupShown());
  engine_.GetInput().QueueBack();
  engine_.Frame();
  EXPECT_FALSE(client_->Object().ActiveSelf());
  EXPECT_TRUE(device_->opened.empty());

  // The next launch raises this to 4, and the question comes at multiples of four.
  prefs_->SetInt(Review::key, 3);
  prefs_->Save();
  Launch();
  ASSERT_NE(ReviewDialog(), nullptr);
  engine_.GetInput().QueueBack();
  engine_.Frame();
  EXPECT_EQ(ReviewDialog(), nullptr);
  // The key stays unset, so the question counts as unanswered and can return.
  EXPECT_FALSE(prefs_->HasKey(Review::ReviewCompletedKey));
}

}  // namespace
}  // namespace zabo::test
