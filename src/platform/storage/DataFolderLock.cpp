#include "platform/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zabo {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  const std::string file = (folder / kFileName).string();
  fd_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    problem_ = "cannot make the lock file " + file + ": " + std::strerror(errno);
    return;
  }
  if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error != EWOULDBLOCK) {
      problem_ = "cannot lock " + file + ": " + std::strerror(error);
      return;
    }
    char text[32] = {};
    const ssize_t got = pread(fd_, text, sizeof text - 1, 0);
    const std::string holder = got > 0 ? std::string(text, static_cast<size_t>(got)) : "";
    state_ = State::HeldElsewhere;
    problem_ = "another game" + (holder.empty() ? std::string() : " (process " + holder + ")") +
               " is running on the data folder " + folder.string() +
               "; only one may use a data folder at a time";
    close(fd_);
    fd_ = -1;
    return;
  }
  state_ = State::Held;
  const std::string pid = std::to_string(getpid());
  if (ftruncate(fd_, 0) != 0 || pwrite(fd_, pid.data(), pid.size(), 0) < 0) {
    // The lock holds all the same; only the next process's message lacks the number.
  }
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace zabo
