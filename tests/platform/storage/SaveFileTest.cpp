#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "helpers/TempFolder.h"
#include "platform/Log.h"
#include "platform/storage/SaveFile.h"

namespace zabo {

// The inventory record as the save data keeps it.
struct TestItem {
  std::int32_t id = 0;
  std::int32_t count = 0;
  friend bool operator==(const TestItem&, const TestItem&) = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TestItem, id, count)

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> DamagedFiles(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("save.db.damaged-"))
      found.push_back(entry.path());
  return found;
}

class SaveFileTest : public ::testing::Test {
 protected:
  fs::path File() const { return folder_ / SaveFile::kFileName; }
  test::TempFolder folder_;
};

TEST_F(SaveFileTest, EveryValueTypeSurvivesReopening) {
  const DateTime when{2024, 2, 29, 23, 59, 58};
  const std::vector<TestItem> items{{2, 1}, {1, 0}, {4, 12}};
  {
    SaveFile save(File());
    save.Save<std::int32_t>("Money", -2147483647 - 1);
    save.Save("Level", 7);
    save.Save("Ratio", 0.1f);
    save.Save("Seen", true);
    save.Save<std::string>("Name", "ゆず \"yuzu\", line\nbreak");
    save.Save("LifeLastRecoverTime", when);
    save.Save("ItemList", std::vector<int>{3, 1, 2});
    save.Save("Empty", std::vector<int>{});
    save.Save("ZaboItems", items);
    save.Save("Level", 8);  // overwrite
  }
  SaveFile save(File());
  EXPECT_EQ(save.Load<std::int32_t>("Money"), -2147483647 - 1);
  EXPECT_EQ(save.Load<int>("Level"), 8);
  EXPECT_EQ(save.Load<float>("Ratio"), 0.1f);
  EXPECT_TRUE(save.Load<bool>("Seen"));
  EXPECT_EQ(save.Load<std::string>("Name"), "ゆず \"yuzu\", line\nbreak");
  EXPECT_EQ(save.Load<DateTime>("LifeLastRecoverTime"), when);
  EXPECT_EQ(save.Load<std::vector<int>>("ItemList"), (std::vector<int>{3, 1, 2}));
  EXPECT_TRUE(save.Load<std::vector<int>>("Empty").empty());
  EXPECT_EQ(save.Load<std::vector<TestItem>>("ZaboItems"), items);

  // Defaults only stand in for absent keys.
  EXPECT_FALSE(save.HasKey("Diamond"));
  EXPECT_EQ(save.Load<int>("Diamond", 30), 30);
  EXPECT_EQ(save.Load<int>("Level", 30), 8);
  EXPECT_FALSE(save.HasKey("Diamond"));
}

TEST_F(SaveFileTest, StoredFormIsJsonByFieldName) {
  SaveFile save(File());
  save.Save("ZaboItems", std::vector<TestItem>{{2, 1}});
  save.Save("LifeLastRecoverTime", DateTime{1999, 1, 1, 12, 34, 56});
  EXPECT_EQ(save.Store().Get("ZaboItems"), R"([{"count":1,"id":2}])");
  EXPECT_EQ(save.Store().Get("LifeLastRecoverTime"), R"("1999/01/01 12:34:56")");
}

// Whatever a value under a key is, a read of the wrong type gives the default, logs the key with
// the value, and the next write of the key repairs it.
TEST_F(SaveFileTest, UnusableValuesReadAsAbsentNamingKeyAndValue) {
  struct Case {
    const char* stored;
    std::function<bool(const SaveFile&)> readsAsAbsent;
  };
  auto asInt = [](const SaveFile& s) { return !s.Find<int>("Key") && s.Load<int>("Key", 7) == 7; };
  const std::vector<Case> cases = {
      {"abc", asInt},
      {"{", asInt},
      {"2.5", asInt},
      {"1e300", asInt},
      {"null", asInt},
      {"[]", asInt},
      {"99999999999", asInt},
      {"-2147483649", asInt},
      {"true", asInt},
      {R"("12")", asInt},
      {"1e300", [](const SaveFile& s) { return !s.Find<float>("Key"); }},
      {"12", [](const SaveFile& s) { return !s.Find<std::string>("Key"); }},
      {"[1, 2.5]", [](const SaveFile& s) { return !s.Find<std::vector<int>>("Key"); }},
      {"[1]", [](const SaveFile& s) { return !s.Find<std::vector<TestItem>>("Key"); }},
      {R"("not a date")", [](const SaveFile& s) { return !s.Find<DateTime>("Key"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    test::TempFolder folder;
    KeyValueStore(folder / SaveFile::kFileName).Write({{"Key", c.stored}});
    SaveFile save(folder / SaveFile::kFileName);
    LogCapture log;
    EXPECT_TRUE(save.HasKey("Key"));
    EXPECT_TRUE(c.readsAsAbsent(save));
    EXPECT_GE(log.Count(LogLevel::Error, "\"Key\""), 1);
    EXPECT_GE(log.Count(LogLevel::Error, c.stored), 1);
    try {
      save.Load<DateTime>("Key");
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("\"Key\""), std::string::npos) << e.what();
    }
    save.Save("Key", 3);
    EXPECT_EQ(save.Load<int>("Key"), 3);
  }
}

// A list nested far deeper than any value the game saves: reading it must not walk it
// recursively (writing it out whole into the error once overflowed the stack).
TEST_F(SaveFileTest, AValueNestedDeepReadsAsAbsent) {
  constexpr std::size_t kDepth = 200000;
  KeyValueStore(File()).Write({{"Key", std::string(kDepth, '[') + std::string(kDepth, ']')}});
  SaveFile save(File());
  LogCapture log;
  EXPECT_FALSE(save.Find<int>("Key"));
  EXPECT_FALSE(save.Find<std::vector<int>>("Key"));
  EXPECT_FALSE(save.Find<std::vector<TestItem>>("Key"));
  EXPECT_EQ(log.Count(LogLevel::Error, "\"Key\""), 3);
  for (const auto& line : log.Lines()) EXPECT_LT(line.message.size(), 400u);
}

TEST(SaveFileDamageTest, DamagedFilesAreMovedAsideAndAFreshOneWorks) {
  auto writeRandom = [](const fs::path& file) {
    std::mt19937 random(7);
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < 8192; ++i) out.put(static_cast<char>(random()));
  };
  auto writeTruncated = [](const fs::path& file) {
    {
      SaveFile save(file);
      for (int i = 0; i < 400; ++i)
        save.Save("key" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));
    }
    fs::resize_file(file, fs::file_size(file) / 2);
  };
  const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> damages = {
      {"random bytes", writeRandom}, {"truncated", writeTruncated}};
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    test::TempFolder folder;
    const fs::path file = folder / SaveFile::kFileName;
    damage(file);
    const auto damagedSize = fs::file_size(file);
    LogCapture log;
    {
      SaveFile save(file);
      EXPECT_FALSE(save.HasKey("key1"));
      save.Save("Money", 100);
      EXPECT_EQ(save.Load<int>("Money"), 100);
      EXPECT_EQ(log.Count(LogLevel::Error, "moved aside"), 1);
    }
    const auto aside = DamagedFiles(folder.Path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::file_size(aside[0]), damagedSize);  // kept as it was, for recovery
    SaveFile reopened(file);
    EXPECT_EQ(reopened.Load<int>("Money"), 100);
    EXPECT_EQ(log.Count(LogLevel::Error, "moved aside"), 1);
  }
}

// A process that saves in a loop is killed at random moments; each time the file must open as it
// is, with every key holding one of the values it was given.
TEST_F(SaveFileTest, SurvivesBeingKilledWhileSaving) {
  std::mt19937 random(20240601);
  constexpr int kRounds = 40;
  int roundsWithWrites = 0;
  for (int round = 0; round < kRounds; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        SaveFile save(File());
        for (int i = 0;; ++i) {
          const int value = round * 1000000 + i;
          save.Save("Counter", value);
          save.Save<std::string>("Text", "value-" + std::to_string(value));
          save.Save("List", std::vector<int>{value, value + 1, value + 2});
          save.Save("Items", std::vector<TestItem>(1 + i % 5, TestItem{value, i}));
          // Opening takes its own time (the check, the good copy), longer on a busy machine:
          // the kill is meant for the saving, so it waits for the first round of writes.
          const char byte = 1;
          if (i == 0 && write(ready[1], &byte, 1) != 1) _exit(1);
        }
      } catch (...) {
      }
      _exit(1);
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 20000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself in round " << round;

    LogCapture log;
    SaveFile save(File());
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0) << "round " << round;
    if (!save.HasKey("Counter")) continue;
    const int counter = save.Load<int>("Counter");
    EXPECT_LE(counter / 1000000, round);
    if (counter / 1000000 == round) ++roundsWithWrites;
    const std::string text = save.Load<std::string>("Text", "value-0");
    ASSERT_TRUE(text.starts_with("value-")) << text;
    const int textValue = std::stoi(text.substr(6));
    // Text is saved right after Counter: it holds the same value or the one before.
    EXPECT_LE(textValue, counter);
    if (counter % 1000000 != 0) {
      EXPECT_GE(textValue, counter - 1) << text;
    }
    if (save.HasKey("List")) {
      const auto list = save.Load<std::vector<int>>("List");
      ASSERT_EQ(list.size(), 3u);
      EXPECT_EQ(list[1], list[0] + 1);
      EXPECT_EQ(list[2], list[0] + 2);
    }
    if (save.HasKey("Items")) {
      const auto items = save.Load<std::vector<TestItem>>("Items");
      ASSERT_FALSE(items.empty());
      for (const auto& item : items) EXPECT_EQ(item, items.front());
      EXPECT_EQ(static_cast<int>(items.size()), 1 + items.front().count % 5);
    }
  }
  EXPECT_TRUE(DamagedFiles(folder_.Path()).empty());
  // The kills landed while saving, after the first writes of their round.
  EXPECT_EQ(roundsWithWrites, kRounds);
}

}  // namespace
}  // namespace zabo
