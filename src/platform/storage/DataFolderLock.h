#pragma once

#include <filesystem>
#include <string>

namespace zabo {

// One game process per data folder: an advisory lock (flock) on the file "zabo.lock" in the
// folder, held for the life of this object. The kernel lets go of it when the process ends,
// however it ends, so a crashed game never locks the folder for good. The file holds the
// holder's process id, for the message of the next one to come. It is opened without following
// links and must be a regular file of this user.
class DataFolderLock {
 public:
  static constexpr const char* kFileName = "zabo.lock";
  enum class State {
    Held,           // this process has the folder
    HeldElsewhere,  // another process has it
    // No lock could be taken there: a read-only folder, or in the file's place a link, a folder,
    // a FIFO or a file of another user. The game does not run on a folder it cannot lock.
    Unavailable,
  };

  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State GetState() const { return state_; }
  // Why the lock is not held, in a sentence for the player; empty when it is.
  const std::string& Problem() const { return problem_; }

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
  std::string problem_;
};

}  // namespace zabo
