#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "helpers/RunZabo.h"
#include "helpers/TempFolder.h"
#include "platform/storage/SaveFile.h"
#include "save/SaveDataManager.h"

namespace zabo::test {
namespace {

// With coins and diamonds to spend, the bot buys items between games and spends one in its
// Item-mode game; the save's balances and counts are what the purchases, uses and rewards leave.
TEST(StoreBotRunTest, TheBotBuysItemsAndUsesThemAndTheSaveAddsUp) {
  TempFolder data;
  {
    SaveFile save(data.Path() / SaveFile::kFileName);
    save.Save("SaveDataVersion", 1);
    save.Save("Level", 1);
    save.Save("Money", 20000);
    save.Save("Diamond", 100);
  }
  int status = 0;
  const std::string output = RunZabo(
      "--headless --autoplay --games 2 --seed 5 --dt 0.0166667 --frames 100000 --data-dir " +
          data.Path().string(),
      status);
  ASSERT_EQ(status, 0) << output;
  ASSERT_TRUE(std::regex_search(output, std::regex("scene=Title state=STOP .* games=2 ")))
      << output;

  auto each = [&](const std::string& pattern, const auto& take) {
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(output.begin(), output.end(), re);
         it != std::sregex_iterator(); ++it)
      take(*it);
  };
  int coins = 20000, diamonds = 100, purchases = 0, uses = 0;
  std::map<int, int> held;
  each("Reward paid: ([0-9]+) coins", [&](const std::smatch& m) { coins += std::stoi(m[1]); });
  each("Bought product ([0-9]+) for ([0-9]+) (coins|diamonds)", [&](const std::smatch& m) {
    (m[3] == "coins" ? coins : diamonds) -= std::stoi(m[2]);
    ++held[std::stoi(m[1])];
    ++purchases;
  });
  each("ItemUser.UseItem ([0-9]+) used", [&](const std::smatch& m) {
    --held[std::stoi(m[1])];
    ++uses;
  });
  EXPECT_GE(purchases, 2);  // before each game
  EXPECT_EQ(uses, 1);       // in the Item-mode game

  const SaveFile save(data.Path() / SaveFile::kFileName);
  const int level = save.Load<int>("Level");
  for (int l = 2; l <= level; ++l) coins -= 2000 + 1000 * (l - 1);
  EXPECT_EQ(save.Load<int>("Money"), coins);
  EXPECT_EQ(save.Load<int>("Diamond"), diamonds);
  for (const auto& item : save.Load<std::vector<SaveDataManager::Item>>("ZaboItems"))
    EXPECT_EQ(item.count, held[item.id]) << item.id;
}

}  // namespace
}  // namespace zabo::test
