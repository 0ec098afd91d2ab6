#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/VibrationSetting.h"
#include "helpers/RunZabo.h"
#include "helpers/TempFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"

namespace zabo::test {
namespace {

// The bot plays from the title: start, a mode, the game, the end screens, the reward, and back.
// Between the games it may buy with what it earned; the save holds the rewards less that.
TEST(AutoplayRunTest, TwoGamesEndOnTheTitleWithBothRewardsSaved) {
  TempFolder data;
  int status = 0;
  const std::string output = RunZabo(
      "--headless --autoplay random --games 2 --seed 5 --dt 0.0166667 --frames 100000 "
      "--data-dir " +
          data.Path().string(),
      status);
  ASSERT_EQ(status, 0) << output;
  EXPECT_TRUE(std::regex_search(output, std::regex("scene=Title state=STOP .* games=2 ")))
      << output;

  const std::regex paid("Reward paid: ([0-9]+) coins");
  int rewards = 0, sum = 0;
  for (auto it = std::sregex_iterator(output.begin(), output.end(), paid);
       it != std::sregex_iterator(); ++it, ++rewards)
    sum += std::stoi((*it)[1].str());
  EXPECT_EQ(rewards, 2) << output;
  EXPECT_GT(sum, 0);

  const std::regex bought("Bought product [0-9]+ for ([0-9]+) coins");
  int spent = 0;
  for (auto it = std::sregex_iterator(output.begin(), output.end(), bought);
       it != std::sregex_iterator(); ++it)
    spent += std::stoi((*it)[1].str());

  const SaveFile save(data.Path() / SaveFile::kFileName);
  EXPECT_EQ(save.Load<int>("Money"), sum - spent);
}

// Started inside the play scene, the bot plays that one game through and the run ends on the
// title with the game's end in its summary; a second run repeats it line for line, though the
// player has turned vibration off there: the feel never reaches the game.
TEST(AutoplayRunTest, ARunStartedInThePlaySceneStopsAfterOneGameAndRepeats) {
  const std::string arguments =
      "--headless --scene MainScene --autoplay --seed 1 --dt 0.0166667 --frames 72000 "
      "--log-level error --data-dir ";
  const std::regex summaryLine("frames=.*scene=Title state=STOP score=([0-9]+).* games=1.*");
  std::string first;
  for (int run = 0; run < 2; ++run) {
    TempFolder data;
    if (run == 1) {
      Preferences prefs(data.Path() / Preferences::kFileName);
      prefs.SetInt(VibrationSetting::Key, 0);
      prefs.Save();
    }
    int status = 0;
    const std::string output = RunZabo(arguments + data.Path().string(), status);
    ASSERT_EQ(status, 0) << output;
    std::smatch summary;
    ASSERT_TRUE(std::regex_search(output, summary, summaryLine)) << output;
    EXPECT_GT(std::stoi(summary[1].str()), 0);
    const SaveFile save(data.Path() / SaveFile::kFileName);
    EXPECT_EQ(save.Load<int>("StageScoreKey0-item"), std::stoi(summary[1].str()));
    if (run == 0)
      first = summary[0].str();
    else
      EXPECT_EQ(summary[0].str(), first);
  }
}

}  // namespace
}  // namespace zabo::test
