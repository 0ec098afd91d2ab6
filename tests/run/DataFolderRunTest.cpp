#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>

#include "helpers/ChildProcess.h"
#include "helpers/RunZabo.h"
#include "helpers/TempFolder.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/SaveFile.h"

namespace zabo::test {
namespace {

std::string LockHolder(const TempFolder& data) {
  std::ifstream in(data / DataFolderLock::kFileName);
  std::string pid;
  in >> pid;
  return pid;
}

// A second game on a data folder in use is turned away before it opens a save file, and the
// first one's save is whole afterwards, even when it was killed.
TEST(DataFolderRunTest, ASecondGameOnTheSameFolderExitsWithStatusTwo) {
  TempFolder data;
  {
    SaveFile save(data / SaveFile::kFileName);
    save.Save("SaveDataVersion", 1);
    save.Save("Money", 777);
  }
  ChildProcess first({ZABO_BINARY, "--headless", "--frames", "100000000", "--log-level", "error",
                      "--data-dir", data.Path().string()});
  std::string holder;
  for (int i = 0; i < 1000 && holder.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    holder = LockHolder(data);
  }
  ASSERT_FALSE(holder.empty()) << "the first game never took the folder";

  int status = 0;
  const std::string second =
      RunZabo("--headless --frames 10 --data-dir " + data.Path().string(), status);
  EXPECT_EQ(status, 2) << second;
  EXPECT_NE(second.find("another game (process " + holder + ") is running on the data folder " +
                        data.Path().string()),
            std::string::npos)
      << second;
  EXPECT_EQ(second.find("frames="), std::string::npos) << "the second game ran: " << second;

  first.Signal(SIGKILL);
  ASSERT_TRUE(first.Wait(std::chrono::seconds(10)));
  const std::string third =
      RunZabo("--headless --frames 5 --data-dir " + data.Path().string(), status);
  EXPECT_EQ(status, 0) << third;
  EXPECT_NE(third.find("coins=777"), std::string::npos) << third;
}

}  // namespace
}  // namespace zabo::test
