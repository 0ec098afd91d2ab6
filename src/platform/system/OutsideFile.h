#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace zabo {

// A file the game reads from outside (a replay, a save, a baked picture or clip) is first looked
// at for what it is: only a regular file of a bounded size is read. A FIFO would block the
// reader for good, a device never ends, a folder cannot be read at all.
class OutsideFile {
 public:
  // Why `path` is not a regular file, as "PATH is a folder" and the like; empty when it is one or
  // when there is nothing there (links are followed: a link to a regular file is that file).
  static std::string KindProblem(const std::filesystem::path& path);
  // The whole file when it is a regular file of at most `limit` bytes; else none, with `problem`
  // saying why (missing, unreadable, not a regular file, too large). Opening never waits, not
  // even on a FIFO.
  static std::optional<std::string> Read(const std::filesystem::path& path, std::size_t limit,
                                         std::string& problem);
  // What keeps a file from being written at `path`, told before the work that makes it: empty
  // when it is a regular file that can be written over, or when it can be made in its folder (the
  // folder is tried by making the file and taking it away again). The kernel's folders (/proc,
  // /sys) are refused whatever their modes say.
  static std::string WriteProblem(const std::filesystem::path& path);
};

}  // namespace zabo
