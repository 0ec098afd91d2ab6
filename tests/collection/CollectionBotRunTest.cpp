#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "helpers/RunZabo.h"
#include "helpers/TempFolder.h"
#include "platform/storage/SaveFile.h"

namespace zabo::test {
namespace {

// With coins enough, the bot visits the collection from the title and levels up once; the coins
// that are left are what it had, less the prices (and what it bought in the store), plus what
// the game paid.
TEST(CollectionBotRunTest, TheBotBuysAShopLevelWithTheCoinsItHolds) {
  TempFolder data;
  {
    SaveFile save(data.Path() / SaveFile::kFileName);
    save.Save("SaveDataVersion", 1);
    save.Save("Level", 1);
    save.Save("Money", 20000);
  }
  int status = 0;
  const std::string output = RunZabo(
      "--headless --autoplay --games 1 --seed 5 --dt 0.0166667 --frames 100000 --data-dir " +
          data.Path().string(),
      status);
  ASSERT_EQ(status, 0) << output;
  EXPECT_TRUE(std::regex_search(output, std::regex("scene=Title state=STOP .* games=1 ")))
      << output;
  std::smatch paid;
  ASSERT_TRUE(std::regex_search(output, paid, std::regex("Reward paid: ([0-9]+) coins")));

  const SaveFile save(data.Path() / SaveFile::kFileName);
  const int level = save.Load<int>("Level");
  EXPECT_GT(level, 1);
  int prices = 0;
  for (int l = 2; l <= level; ++l) prices += 2000 + 1000 * (l - 1);
  // What the store took on the same errands.
  const std::regex bought("Bought product [0-9]+ for ([0-9]+) coins");
  for (auto it = std::sregex_iterator(output.begin(), output.end(), bought);
       it != std::sregex_iterator(); ++it)
    prices += std::stoi((*it)[1].str());
  EXPECT_EQ(save.Load<int>("Money"), 20000 - prices + std::stoi(paid[1].str()));
}

}  // namespace
}  // namespace zabo::test
