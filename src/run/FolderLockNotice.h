#pragma once

#include <string>

namespace zabo {

class DataFolderLock;

// Tells a player who started the game from a desktop icon why it does not start: the data folder
// is held by another game or cannot be locked. The reason goes to standard error, and with a
// display also into a message box in the player's language, which waits for them to close it.
class FolderLockNotice {
 public:
  // `language` as given with --lang (empty: the system's); `window` false for headless runs.
  static void Tell(const DataFolderLock& lock, const std::string& language, bool window);
};

}  // namespace zabo
