#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "helpers/ChildProcess.h"
#include "helpers/TempFolder.h"
#include "platform/storage/SaveFile.h"

namespace zabo::test {
namespace {

using namespace std::chrono_literals;

// Two bot games in a window, with coins enough for the collection's level-ups and the store
// before each game, and the debug lines that tell every picture painted, read or made a texture:
// from the first drop on none is, not at a merge into a kind not shown before, nor on the
// screens between the games (the game's end, the ad, the result, the reward, the title, the
// collection and its dialog, the store and its dialogs) nor in the second game; and the fruits'
// pictures are made once.
TEST(PicturesBeforePlayRunTest, NoPictureIsMadeAfterTheFirstDropOnAnyScreenOfTwoGames) {
  TempFolder data;
  {
    SaveFile save(data.Path() / SaveFile::kFileName);
    save.Save("SaveDataVersion", 1);
    save.Save("Level", 1);
    save.Save("Money", 30000);
  }
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ChildProcess zabo({ZABO_BINARY, "--autoplay", "--games", "2", "--seed", "77", "--dt", "0.0166667",
                     "--log-level", "debug", "--data-dir", data.Path().string()});
  ASSERT_TRUE(zabo.Wait(300s)) << "still running\n" << zabo.Err();
  ASSERT_EQ(zabo.Status(), 0) << zabo.Err();
  std::istringstream lines(zabo.Err());
  std::map<std::string, int> fruits;  // a fruit's picture and size: times its texture was made
  int drops = 0, ends = 0, bought = 0, tenth = 0;
  bool dropped = false, told = false;
  for (std::string line; std::getline(lines, line);) {
    const bool picture = line.find(" the picture ") != std::string::npos ||
                         line.find("Made the texture of ") != std::string::npos;
    if (line.find("First drop of the game") != std::string::npos) {
      dropped = true;
      ++drops;
    }
    ends += line.find(" ended: score=") != std::string::npos;
    bought += dropped && line.find("Bought product ") != std::string::npos;
    told = told || (!dropped && line.find("Pictures kept ready: ") != std::string::npos);
    EXPECT_FALSE(dropped && picture) << "after the first drop: " << line;
    if (const auto at = line.find("Made the texture of Fruit "); at != std::string::npos)
      ++fruits[line.substr(at)];
    tenth += line.find("Made the texture of Fruit 10 ") != std::string::npos;
  }
  EXPECT_EQ(drops, 2);
  EXPECT_EQ(ends, 2);
  EXPECT_GE(bought, 1);  // the store between the games
  EXPECT_TRUE(told) << "what the pictures kept ready hold";
  EXPECT_EQ(tenth,
            2);  // the kind the bot reaches last, ahead at the field's size and the collection's
  for (const auto& [what, times] : fruits) EXPECT_EQ(times, 1) << what;
  // A level-up before each game: the collection between the games too.
  EXPECT_EQ(SaveFile(data.Path() / SaveFile::kFileName).Load<int>("Level"), 3);
}

}  // namespace
}  // namespace zabo::test
