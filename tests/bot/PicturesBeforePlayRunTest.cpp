#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "helpers/ChildProcess.h"
#include "helpers/TempFolder.h"

namespace zabo::test {
namespace {

using namespace std::chrono_literals;

// Two bot games in a window, with the debug lines that tell every picture painted, read or made a
// texture: during a game's play (from its first drop to its end) none is, not even at a merge
// into a kind not shown before; and the fruits' pictures are made once for both games (the
// field's own are built with each game's scene, before its first drop).
TEST(PicturesBeforePlayRunTest, NoPictureIsMadeDuringPlayNorAgainInTheNextGame) {
  TempFolder data;
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ChildProcess zabo({ZABO_BINARY, "--autoplay", "--games", "2", "--seed", "77", "--dt", "0.0166667",
                     "--log-level", "debug", "--data-dir", data.Path().string()});
  ASSERT_TRUE(zabo.Wait(300s)) << "still running\n" << zabo.Err();
  ASSERT_EQ(zabo.Status(), 0) << zabo.Err();
  std::istringstream lines(zabo.Err());
  std::map<std::string, int> fruits;  // a fruit's picture and size: times its texture was made
  int drops = 0, ends = 0, tenth = 0;
  bool playing = false;
  for (std::string line; std::getline(lines, line);) {
    const bool picture = line.find(" the picture ") != std::string::npos ||
                         line.find("Made the texture of ") != std::string::npos;
    if (line.find("First drop of the game") != std::string::npos) {
      playing = true;
      ++drops;
    } else if (line.find(" ended: score=") != std::string::npos) {
      playing = false;
      ++ends;
    }
    EXPECT_FALSE(playing && picture) << "during play: " << line;
    if (const auto at = line.find("Made the texture of Fruit "); at != std::string::npos)
      ++fruits[line.substr(at)];
    tenth += line.find("Made the texture of Fruit 10 ") != std::string::npos;
  }
  EXPECT_EQ(drops, 2);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(tenth, 1);  // the kind the bot reaches last, made ahead once
  for (const auto& [what, times] : fruits) EXPECT_EQ(times, 1) << what;
}

}  // namespace
}  // namespace zabo::test
