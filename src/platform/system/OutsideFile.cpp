/*
 * Inspects paths with POSIX calls and reports any obstacle as a sentence for the user, an empty
 * string meaning none. KindProblem and WriteProblem ask about the path by name, while Read opens
 * it first and judges the open descriptor. IsA words the refusal of anything that isn't a regular
 * file for all three. No state is kept between calls, and every descriptor opened here is closed
 * before its function returns.
 */
#include "platform/system/OutsideFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <linux/magic.h>
#include <sys/statfs.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zabo {
namespace {

// What `path`, which is not a regular file, is instead.
std::string IsA(const std::filesystem::path& path, mode_t mode) {
  // A kind not listed adds nothing, so the sentence still reads well: "x is a folder, not a
  // regular file" or just "x is not a regular file".
  const char* kind = S_ISDIR(mode)                    ? "a folder, "
                     : S_ISFIFO(mode)                 ? "a FIFO, "
                     : S_ISCHR(mode) || S_ISBLK(mode) ? "a device, "
                     : S_ISSOCK(mode)                 ? "a socket, "
                                                      : "";
  return path.string() + " is " + kind + "not a regular file";
}

// Whether `folder` is one the kernel makes up (/proc, /sys): a file there is no file.
bool KernelFolder(const std::filesystem::path& folder) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  struct statfs info {};
  // A failed statfs counts as an ordinary folder; the trial in WriteProblem then decides.
  return statfs(folder.c_str(), &info) == 0 &&
         (info.f_type == PROC_SUPER_MAGIC || info.f_type == SYSFS_MAGIC);
#else
  (void)folder;
  return false;
#endif
}

}  // namespace

std::string OutsideFile::WriteProblem(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  // A bare name such as "run.bin" has an empty parent, which stat would reject.
  if (folder.empty()) folder = ".";
  struct stat info {};
  if (stat(folder.c_str(), &info) != 0) return "there is no folder " + folder.string();
  if (!S_ISDIR(info.st_mode)) return folder.string() + " is not a folder";
  if (KernelFolder(folder))
    return folder.string() + " is one of the kernel's folders, where no file can be written";
  // A link whose target is missing fails this stat and goes on to the trial below, where O_EXCL
  // refuses it.
  if (stat(path.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) return IsA(path, info.st_mode);
    // Opened without O_TRUNC: what it holds stays until the run writes it.
    const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return "cannot write over " + path.string() + ": " + std::strerror(errno);
    close(fd);
    return {};
  }
  // O_EXCL makes the open fail if something has appeared at the path since the stat, so the unlink
  // below follows only a file made here.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return "cannot write in the folder " + folder.string() + ": " + std::strerror(errno);
  close(fd);
  unlink(path.c_str());
  return {};
}

std::string OutsideFile::KindProblem(const std::filesystem::path& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    // Only ENOENT means nothing is there; other failures, such as a folder that may not be
    // searched, are reported.
    if (errno == ENOENT) return {};
    return "cannot look at " + path.string() + ": " + std::strerror(errno);
  }
  if (S_ISREG(info.st_mode)) return {};
  return IsA(path, info.st_mode);
}

std::optional<std::string> OutsideFile::Read(const std::filesystem::path& path, std::size_t limit,
                                             std::string& problem) {
  // Without O_NONBLOCK opening a FIFO waits for a writer that may never come.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    problem = "cannot read " + path.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  struct stat info {};
  std::optional<std::string> text;
  // fstat looks at the file already open, so replacing the path meanwhile can't change what is
  // judged and read.
  if (fstat(fd, &info) != 0) {
    problem = "cannot read " + path.string() + ": " + std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    problem = IsA(path, info.st_mode);
  } else if (static_cast<unsigned long long>(info.st_size) > limit) {
    problem = path.string() + " is " + std::to_string(info.st_size) + " bytes, more than the " +
              std::to_string(limit) + " it may have";
  } else {
    // Read to one byte past the limit: a file that grows meanwhile is still caught.
    std::string read(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t got = 0;
    int error = 0;
    // n starts at 1 just to enter the loop; 0 is the end of the file. An interrupted read leaves
    // error at 0 and is tried again.
    for (ssize_t n = 1; n != 0 && got <= limit && error == 0;) {
      // With a limit of 100 and a size of 40 the buffer grows 41, 82, 101. At 101 bytes got
      // exceeds the limit and the loop ends, so read is never given an empty space.
      if (got == read.size()) read.resize(std::min(limit + 1, 2 * read.size()));
      n = ::read(fd, read.data() + got, read.size() - got);
      if (n > 0) got += static_cast<std::size_t>(n);
      if (n < 0 && errno != EINTR) error = errno;
    }
    read.resize(got);
    if (error != 0)
      problem = "cannot read " + path.string() + ": " + std::strerror(error);
    else if (got > limit)
      problem = path.string() + " grew past the " + std::to_string(limit) + " bytes it may have";
    else
      text = std::move(read);
  }
  close(fd);
  return text;
}

}  // namespace zabo
