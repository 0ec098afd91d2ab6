#include "promo/PromoFixture.h"

namespace zabo::test {
namespace {

using Response = TestHttpServer::Response;

Response Json(std::string body) {
  return {200, "OK", {{"Content-Type", "application/json"}}, std::move(body)};
}

// Every bad answer ends the same way: no popup, one error line naming what went wrong, the
// screen goes on (the touch guard never comes up, so the title stays usable meanwhile).
TEST_F(PromoTest, EachBadAnswerShowsNothingAndLogsOneError) {
  struct Case {
    const char* what;
    std::string path;  // the route that answers badly
    Response response;
    const char* error;  // a part of the one error line
  };
  const std::string good = Record().dump();
  const auto with = [](nlohmann::json changes) { return Json(Record(std::move(changes)).dump()); };
  std::vector<Case> cases = {
      {"no JSON", "/appinfo", Json("{\"title\": \"Marble"), "is not valid JSON"},
      {"no object", "/appinfo", Json("[\"title\", \"description\"]"), "is not a JSON object"},
      {"a number value", "/appinfo", with({{"is_open", 1}}), "\"is_open\" is not a string"},
      {"a null value", "/appinfo", Json(R"({"title":null,"description":"d"})"),
       "\"title\" is not a string"},
      {"an open flag that is no number", "/appinfo", with({{"is_open", "yes"}}), "is_open"},
      {"a launch count that is no number", "/appinfo", with({{"start_show_launch_count", "3x"}}),
       "start_show_launch_count"},
      {"a display time that is no number", "/appinfo", with({{"display_time", "soon"}}),
       "display_time"},
      {"no title", "/appinfo", with({{"title", nullptr}}), "\"title\" is missing"},
      {"no description", "/appinfo", with({{"description", nullptr}}),
       "\"description\" is missing"},
      {"a server error",
       "/appinfo",
       {500, "Internal Server Error", {}, "oops"},
       "GetAppInfo Error"},
      {"a huge body",
       "/appinfo",
       {200, "OK", {}, "{\"title\":\"", false, std::chrono::milliseconds(0), 9 << 20},
       "GetAppInfo Error"},
      {"a redirect loop",
       "/appinfo",
       {302, "Found", {{"Location", "/appinfo"}}, ""},
       "GetAppInfo Error"},
      {"a picture that is no picture",
       "/appimage/pic",
       {200, "OK", {{"Content-Type", "image/png"}}, "<html>not a picture</html>"},
       "GetAppTexture Error"},
      {"a picture that claims to be huge",
       "/appimage/pic",
       {200, "OK", {{"Content-Type", "image/png"}}, Png(60000, 60000)},
       "GetAppTexture Error"},
      {"a missing picture", "/appimage/pic", {404, "Not Found", {}, ""}, "GetAppTexture Error"},
      // Last: the server is busy with it until the test ends.
      {"a server that never answers",
       "/appinfo",
       {200, "OK", {}, good, true, std::chrono::milliseconds(3000)},
       "GetAppInfo Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prefs_->SetInt("LaunchCountForReview", 0);  // many launches: keep the question away
    prefs_->Save();
    Serve(Record({{"display_time", "-1"}}));
    server_.Route(c.path, [response = c.response] { return response; });
    bool guardSeen = false;
    during_ = [&] { guardSeen = guardSeen || client_->_touchGuardPanel->ActiveSelf(); };
    Launch();
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(guardSeen);
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors.front());
    EXPECT_NE(errors.front().find(c.error), std::string::npos) << errors.front();
    engine_.Frame();  // and the game goes on
  }
}

TEST_F(PromoTest, ARefusedConnectionShowsNothingAndLogsOneError) {
  // A port that was just free: nothing listens there.
  int port = 0;
  {
    TestHttpServer closed;
    port = closed.Port();
  }
  engine_.ProjectContainer().BindInstance(
      std::make_shared<HouseAdService>(HouseAdService{"127.0.0.1", port}));
  Launch();
  EXPECT_FALSE(PopupShown());
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors.front().starts_with("GetAppInfo Error")) << errors.front();
}

}  // namespace
}  // namespace zabo::test
