/*
 * Runs the built server and the built game as separate processes and judges them by their output
 * and the preferences file. The server must be up before the game starts, and the two game runs
 * share one data folder, through which the first run's launch count and display time reach the
 * second.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/GameConstants.h"
#include "helpers/ChildProcess.h"
#include "helpers/TempFolder.h"
#include "helpers/TestHttpServer.h"
#include "platform/storage/Preferences.h"
#include "promo/HttpClient.h"

namespace zabo::test {
namespace {

// The development server with its sample folder, and the game pointed at it: the first launch
// shows the sample popup (and stores when), the next one within five minutes does not.
TEST(HouseAdServerTest, TheSampleShowsOnTheFirstLaunchAndNotOnTheNextWithinFiveMinutes) {
  if (GameConstants::IsDebugMode) GTEST_SKIP() << "a build for testers shows it at every launch";
  // The probe lives in an inner block so that it has let go of the port before the server asks for
  // it.
  int port = 0;
  {
    TestHttpServer probe;  // a port that is free just now
    port = probe.Port();
  }
  ChildProcess server({HOUSE_AD_SERVER_BINARY, "--port", std::to_string(port)});
  // The first output is taken as the sign that the server is up; a game started earlier could be
  // refused.
  ASSERT_TRUE(server.WaitForOutput(std::chrono::seconds(10))) << "the server said nothing";

  // One folder for both launches: with a fresh one the second launch would count as a first.
  TempFolder data;
  const auto launch = [&] {
    ChildProcess game({ZABO_BINARY, "--headless", "--frames", "20000", "--lang", "English",
                       "--house-ad", "127.0.0.1:" + std::to_string(port), "--data-dir",
                       data.Path().string()});
    // EXPECT, not ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(game.Wait(std::chrono::seconds(60))) << "the game did not end";
    EXPECT_EQ(game.Status(), 0) << game.Err();
    return game.Out() + game.Err();
  };
  const std::string first = launch();
  EXPECT_NE(first.find("GetAppTexture url = http://127.0.0.1:" + std::to_string(port) +
                       "/appimage/marbles"),
            std::string::npos)
      << first;
  EXPECT_EQ(first.find("[error]"), std::string::npos) << first;
  std::string shown;
  {
    // Read in its own scope; a new object is made after the second launch to see what that run
    // wrote.
    const Preferences prefs(data.Path() / Preferences::kFileName);
    EXPECT_EQ(prefs.GetInt(HttpClient::HouseAd_LaunchAppCountKey), 1);
    shown = prefs.GetString(HttpClient::HouseAd_LastDisplayOwnAdTimeKey);
    // The test does not set the game's clock, so only the length is checked: 19 characters.
    EXPECT_EQ(shown.size(), std::string("yyyy/MM/dd HH:mm:ss").size()) << shown;
  }

  const std::string second = launch();
  // The log line says that five minutes have not passed, so nothing is shown. Each launch gets at
  // most 60 seconds, which keeps the second well inside that time.
  EXPECT_NE(second.find("5分、時間が経過してないので表示しない"), std::string::npos) << second;
  const Preferences prefs(data.Path() / Preferences::kFileName);
  // A launch that shows nothing still counts, but it leaves the stored display time alone.
  EXPECT_EQ(prefs.GetInt(HttpClient::HouseAd_LaunchAppCountKey), 2);
  EXPECT_EQ(prefs.GetString(HttpClient::HouseAd_LastDisplayOwnAdTimeKey), shown);

  server.Wait(std::chrono::milliseconds(0));  // stops it
  // The server's own output confirms that the picture was requested and answered, not just
  // announced by the game.
  EXPECT_NE(server.Out().find("GET /appimage/marbles -> 200"), std::string::npos) << server.Out();
}

}  // namespace
}  // namespace zabo::test
