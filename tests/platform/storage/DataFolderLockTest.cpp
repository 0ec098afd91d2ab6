/*
 * Checks who gets the lock on a data folder: one holder at a time, within a process as between
 * two, free again once the holder is destroyed or killed.
 */
#include "platform/storage/DataFolderLock.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "helpers/TempFolder.h"

namespace zabo {
namespace {

using State = DataFolderLock::State;

TEST(DataFolderLockTest, OneHolderAtATimeAndTheNextOneIsToldWho) {
  test::TempFolder folder;
  std::optional<DataFolderLock> first(folder.Path());
  EXPECT_EQ(first->GetState(), State::Held);
  EXPECT_TRUE(first->Problem().empty());

  const DataFolderLock second(folder.Path());
  EXPECT_EQ(second.GetState(), State::HeldElsewhere);
  EXPECT_NE(second.Problem().find("process " + std::to_string(getpid())), std::string::npos)
      << second.Problem();
  EXPECT_NE(second.Problem().find(folder.Path().string()), std::string::npos);

  // The refused lock is still alive here and does not keep the folder from the next one.
  first.reset();
  EXPECT_EQ(DataFolderLock(folder.Path()).GetState(), State::Held);
}

TEST(DataFolderLockTest, AKilledHolderLeavesTheFolderFree) {
  test::TempFolder folder;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const DataFolderLock lock(folder.Path());
    const char byte = lock.GetState() == State::Held ? 1 : 0;
    // The byte tells the parent that the lock has been tried, so it doesn't look too early.
    if (write(ready[1], &byte, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  // With its own write end closed, the parent reads end of file instead of waiting forever if the
  // child dies early.
  close(ready[1]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);
  ASSERT_EQ(byte, 1);
  EXPECT_EQ(DataFolderLock(folder.Path()).GetState(), State::HeldElsewhere);
  kill(child, SIGKILL);
  // Waits until the killed process is really gone before trying the folder again.
  waitpid(child, nullptr, 0);
  EXPECT_EQ(DataFolderLock(folder.Path()).GetState(), State::Held);
}

TEST(DataFolderLockTest, NoLockWhereNoFileCanBeMade) {
  test::TempFolder folder;
  // A plain file stands where the folder should be, so nothing can be created inside it.
  std::ofstream(folder / "plain").put('x');
  const DataFolderLock lock(folder / "plain");
  EXPECT_EQ(lock.GetState(), State::Unavailable);
  EXPECT_FALSE(lock.Problem().empty());
}

}  // namespace
}  // namespace zabo
