#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/image/ImageHeader.h"
#include "platform/net/WebRequest.h"

namespace zabo {

class Engine;

struct WebClientOptions {
  // libcurl's own defaults wait for ever.
  long connectTimeoutSeconds = 10;
  long totalTimeoutSeconds = 30;
  std::size_t maxBodyBytes = 8 * 1024 * 1024;
  long maxRedirects = 5;
  std::string userAgent = "Zabo/0.1";
  // Pictures whose header claims more are refused undecoded.
  ImageLimits imageLimits;
  // Runs on the decoding thread as each picture's decode begins; lets tests watch the worker.
  std::function<void(const ImageSize&)> decodeHook;
};

// Runs GET requests on libcurl's multi interface without blocking: Poll() moves every transfer
// on by what the sockets have ready, and completes the finished ones. Attach it to the engine to
// have it polled each frame, then await requests from frame-driven tasks:
//
//   WebRequest request = client.GetText(url);
//   co_await request.Wait();
//   if (request.Result().Ok()) ...
//
// TLS peers are verified; only http and https are spoken, also on redirects; bodies over the cap
// are stopped while they arrive. Destroying the client cancels what is still running.
// Main thread only.
//
// A picture is checked and decoded on a worker thread (ImageDecoder): the size its header claims
// is read first, and one over the limits is refused undecoded. The request completes in the
// first poll after the worker is done with it; that frame depends on the machine, so nothing that
// decides the game's order may wait for a picture. A picture whose every handle is gone, or that
// is aborted, is not decoded.
class WebClient {
 public:
  explicit WebClient(WebClientOptions options = {});
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  WebRequest GetText(std::string url);
  // The body is decoded (PNG, JPEG) into WebResult::image, off the main thread.
  WebRequest GetImage(std::string url);

  void Poll();
  // Polls the client every frame for as long as both live.
  void AttachTo(Engine& engine);
  // Requests not yet done: transfers, and pictures waiting for their decode.
  int Running() const;
  const WebClientOptions& Options() const;

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace zabo
