#include "platform/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zabo {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  const std::string file = (folder / kFileName).string();
  // Not through a link: a link planted as the lock would have the game write its id over
  // whatever file the link names. Not waiting on a FIFO either.
  fd_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd_ < 0) {
    const int error = errno;
    struct stat link {};
    const bool there = lstat(file.c_str(), &link) == 0;
    problem_ = there && S_ISLNK(link.st_mode)
                   ? "the lock file " + file + " is a symbolic link, which the game does not follow"
               : there && S_ISDIR(link.st_mode)
                   ? "the lock file " + file + " is a folder"
                   : "cannot make the lock file " + file + ": " + std::strerror(error);
    return;
  }
  struct stat info {};
  const bool looked = fstat(fd_, &info) == 0;
#ifdef __EMSCRIPTEN__
  const bool mine = true;  // the page's files have no owners to speak of
#else
  const bool mine = info.st_uid == geteuid();
#endif
  if (!looked || !S_ISREG(info.st_mode) || !mine) {
    problem_ = "the lock file " + file +
               (S_ISREG(info.st_mode) ? " belongs to another user" : " is not a regular file");
    close(fd_);
    fd_ = -1;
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
