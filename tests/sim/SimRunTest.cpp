#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "helpers/ChildProcess.h"
#include "helpers/TempFolder.h"

namespace zabo::test {
namespace {

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ChildProcess Sim(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {ZABO_BINARY, "sim"});
  return ChildProcess(arguments);
}

// Two balance runs of the same seeds, spread over two jobs, give the same table file; the
// picture is a PNG of the report's size.
TEST(SimRunTest, SameSeedsGiveTheSameTableAndAPicture) {
  TempFolder folder;
  std::string csv[2];
  for (int run = 0; run < 2; ++run) {
    const auto out = folder.Path() / ("run" + std::to_string(run));
    ChildProcess sim = Sim({"--games", "3", "--seed", "1", "--jobs", "2", "--out", out.string()});
    ASSERT_TRUE(sim.Wait(std::chrono::seconds(120)));
    ASSERT_EQ(sim.Status(), 0) << sim.Err();
    EXPECT_NE(sim.Out().find("score"), std::string::npos) << sim.Out();
    csv[run] = Slurp(out / "games.csv");
    if (run == 0) {
      const std::string png = Slurp(out / "report.png");
      ASSERT_GT(png.size(), 24u);
      EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
      auto be32 = [&png](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) |
               (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) |
               static_cast<unsigned char>(png[at + 3]);
      };
      EXPECT_EQ(be32(16), 1200);  // width and height from the header chunk
      EXPECT_EQ(be32(20), 1260);
    }
  }
  EXPECT_EQ(csv[0], csv[1]);
  std::istringstream rows(csv[0]);
  std::string header, row;
  std::getline(rows, header);
  EXPECT_EQ(header, "seed,mode,score,watermelons,drops,seconds,largest_kind,coins");
  for (int seed = 1; seed <= 3; ++seed) {
    ASSERT_TRUE(std::getline(rows, row));
    EXPECT_EQ(row.rfind(std::to_string(seed) + ",normal,", 0), 0u) << row;
  }
  EXPECT_FALSE(std::getline(rows, row));
}

// A refused run leaves no output folder, whether the value was refused as it was read or
// checked against the others after.
TEST(SimRunTest, BadValuesEndAtOnceNamingTheirOptionAndLeaveNoFolder) {
  TempFolder folder;
  const std::vector<std::vector<std::string>> cases = {
      {"--games", "0"},   {"--jobs", "two"}, {"--bot", "smart"},
      {"--mode", "hard"}, {"--seed", "-1"},  {"--seed", "18446744073709551615"}};
  const auto out = folder.Path() / "new" / "out";
  for (const auto& arguments : cases) {
    std::vector<std::string> line = arguments;
    line.insert(line.end(), {"--out", out.string()});
    ChildProcess sim = Sim(line);
    ASSERT_TRUE(sim.Wait(std::chrono::seconds(10)));
    EXPECT_EQ(sim.Status(), 2) << arguments[1];
    EXPECT_NE(sim.Err().find(arguments[0]), std::string::npos) << sim.Err();
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "new")) << arguments[1];
  }
}

}  // namespace
}  // namespace zabo::test
