#pragma once

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace zabo::test {

// A program started without a shell (so that an empty argument stays one), its standard output
// and error read apart. Every wait is bounded: a child still running at its limit is killed, and
// so is one still running when this object goes.
class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& arguments) {
    std::array<int, 2> out{}, err{};
    if (pipe(out.data()) != 0 || pipe(err.data()) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, err[1], STDERR_FILENO);
    for (int fd : {out[0], out[1], err[0], err[1]}) posix_spawn_file_actions_addclose(&files, fd);
    // The child hears SIGINT and SIGTERM even when this process was started with them ignored.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t set;
    sigemptyset(&set);
    posix_spawnattr_setsigmask(&attributes, &set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    posix_spawnattr_setsigdefault(&attributes, &set);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int failed = posix_spawn(&pid_, argv[0], &files, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    close(out[1]);
    close(err[1]);
    fds_ = {out[0], err[0]};
    if (failed != 0) {
      pid_ = -1;
      throw std::runtime_error("cannot start " + arguments.front());
    }
  }
  ~ChildProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    for (int fd : fds_)
      if (fd >= 0) close(fd);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Reads until the child has written something to either stream; false if it has not by then.
  bool WaitForOutput(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (out_.empty() && err_.empty() && std::chrono::steady_clock::now() < deadline)
      if (!ReadSome()) break;
    return !out_.empty() || !err_.empty();
  }

  // Reads until `ready` holds (it may look at Out() and Err()); false if it does not by then,
  // or once the child has closed both streams without it.
  bool WaitUntil(const std::function<bool()>& ready, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!ready())
      if (std::chrono::steady_clock::now() >= deadline || !ReadSome()) return ready();
    return true;
  }

  void Signal(int signal) const {
    if (pid_ > 0) kill(pid_, signal);
  }

  // Reads until the child has ended; false (and the child killed) if it is still running then.
  bool Wait(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (pid_ > 0) {
      const bool open = ReadSome();
      int raw = 0;
      if (!open && waitpid(pid_, &raw, WNOHANG) == pid_) {
        pid_ = -1;
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return true;
      }
      if (std::chrono::steady_clock::now() >= deadline) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return false;
      }
      if (!open) usleep(10'000);
    }
    return status_ != -2;
  }

  int Status() const { return status_; }  // the exit status once Wait() is true; -1 if signalled
  const std::string& Out() const { return out_; }
  const std::string& Err() const { return err_; }

 private:
  // Waits a little for output and takes what came; false once both streams are closed.
  bool ReadSome() {
    std::vector<pollfd> open;
    for (int fd : fds_)
      if (fd >= 0) open.push_back({fd, POLLIN, 0});
    if (open.empty()) return false;
    if (poll(open.data(), open.size(), 50) <= 0) return true;
    for (const pollfd& p : open) {
      if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
      std::array<char, 4096> buffer{};
      const ssize_t n = read(p.fd, buffer.data(), buffer.size());
      std::string& into = p.fd == fds_[0] ? out_ : err_;
      if (n > 0) {
        into.append(buffer.data(), static_cast<std::size_t>(n));
      } else {
        close(p.fd);
        (p.fd == fds_[0] ? fds_[0] : fds_[1]) = -1;
      }
    }
    return true;
  }

  pid_t pid_ = -1;
  std::array<int, 2> fds_{-1, -1};
  int status_ = -2;
  std::string out_, err_;
};

}  // namespace zabo::test
