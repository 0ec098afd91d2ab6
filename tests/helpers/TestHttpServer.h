/*
 * Plays scripted HTTP answers to a client under test. The constructor opens the listener and
 * starts Serve on its own thread, which passes each accepted connection to Answer; that reads the
 * request head, records its target, asks the matching handler for a Response and writes it with
 * Send. Tests add handlers from their own thread while the server runs, so routes and targets
 * share one mutex, and the request count and stop flag are atomic. The destructor raises the flag
 * and joins the thread before closing the listener.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace zabo::test {

// A small HTTP/1.1 server on 127.0.0.1 at a free port, answering one connection at a time on a
// thread of its own, for tests of the web client. Every answer closes its connection.
class TestHttpServer {
 public:
  struct Response {
    int status = 200;
    std::string reason = "OK";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool sendLength = true;              // without it the body ends when the connection closes
    std::chrono::milliseconds delay{0};  // before the answer is sent
    std::size_t streamedZeros = 0;       // then this many '0' bytes after the body, in pieces
  };
  using Handler = std::function<Response()>;

  TestHttpServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) throw std::runtime_error("socket failed");
    const int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
    address.sin_port = 0;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 16) != 0)
      throw std::runtime_error("bind or listen failed");
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, since Serve uses listener_ at once.
    thread_ = std::thread([this] { Serve(); });
  }

  // An idle server notices stop_ within one 20 ms poll, but a client that never finishes its
  // request head can hold the join until Answer's two-second deadline.
  ~TestHttpServer() {
    stop_ = true;
    thread_.join();
    close(listener_);
  }

  // A second call for the same path replaces the first handler. Handlers run on the server's
  // thread with mutex_ held, so they must not call Route or Targets.
  void Route(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(handler);
  }
  int Port() const { return port_; }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Counted before the answer goes out, so a client that has its answer is already included.
  int Requests() const { return requests_; }
  // Every request target (path and query) as it arrived, in order.
  std::vector<std::string> Targets() const {
    std::lock_guard lock(mutex_);
    return targets_;
  }

 private:
  // False on a timeout or a failed poll. A hang-up counts as readable, and the recv that follows
  // then reports it.
  bool WaitReadable(int fd, int milliseconds) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, milliseconds) > 0;
  }

  void Serve() {
    while (!stop_) {
      if (!WaitReadable(listener_, 20)) continue;
      const int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      Answer(client);
      close(client);
    }
  }

  void Answer(int client) {
    std::string request;
    char buffer[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // Reads up to the blank line that ends the head; a request body is not waited for. The
    // deadline covers the whole head, and a connection dropped here is neither counted nor
    // recorded.
    while (request.find("\r\n\r\n") == std::string::npos) {
      if (std::chrono::steady_clock::now() > deadline || !WaitReadable(client, 50)) {
        if (std::chrono::steady_clock::now() > deadline) return;
        continue;
      }
      const ssize_t n = recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      request.append(buffer, static_cast<std::size_t>(n));
    }
    ++requests_;
    const auto firstSpace = request.find(' ');
    const auto secondSpace = request.find(' ', firstSpace + 1);
    // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so this takes 6 characters from 4:
    // "/a?x=1".
    const std::string path = request.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    Response response;
    {
      std::lock_guard lock(mutex_);
      targets_.push_back(path);
      // A route without a query answers whatever query comes with its path.
      auto it = routes_.find(path);
      if (it == routes_.end()) it = routes_.find(path.substr(0, path.find('?')));
      if (it == routes_.end())
        response = {404, "Not Found", {}, "no such page"};
      else
        response = it->second();
    }
    // Waits in 5 ms steps so that a long delay does not hold up the destructor.
    for (auto waited = std::chrono::milliseconds(0); waited < response.delay && !stop_;
         waited += std::chrono::milliseconds(5))
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + response.reason +
                       "\r\nConnection: close\r\n";
    for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
    // Counts the body alone; streamedZeros are not part of the length.
    if (response.sendLength)
      head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    head += "\r\n";
    if (!Send(client, head) || !Send(client, response.body)) return;
    const std::string zeros(64 * 1024, '0');
    // With 100000 zeros the first piece is 65536 bytes and the second the remaining 34464.
    for (std::size_t sent = 0; sent < response.streamedZeros && !stop_; sent += zeros.size())
      if (!Send(client, std::string_view(zeros).substr(
                            0, std::min(zeros.size(), response.streamedZeros - sent))))
        return;  // the client hung up, as it should once the body is over its cap
  }

  // Loops because send may take only part of the data. MSG_NOSIGNAL turns a closed peer into a
  // false result instead of a SIGPIPE that would end the test process.
  static bool Send(int client, std::string_view data) {
    while (!data.empty()) {
      const ssize_t n = send(client, data.data(), data.size(), MSG_NOSIGNAL);
      if (n <= 0) return false;
      data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  // Guards routes_ and targets_; mutable so that the const Targets can lock it.
  mutable std::mutex mutex_;
  std::map<std::string, Handler> routes_;
  std::vector<std::string> targets_;
  std::thread thread_;
};

}  // namespace zabo::test
