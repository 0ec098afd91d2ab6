// The page's web client. The page talks to no server yet, so every request ends at its first
// poll with a network error: the callers already handle an unreachable server, and nothing
// waits for ever.
#include "platform/WebClient.h"

#include <utility>
#include <vector>

#include "platform/Engine.h"

namespace zabo {

struct WebClient::Impl {
  explicit Impl(WebClientOptions o) : options(std::move(o)) {}

  void Poll() {
    std::vector<std::shared_ptr<WebRequest::State>> now;
    now.swap(waiting);
    for (const auto& state : now) {
      if (state->done) continue;
      state->result.networkError = true;
      state->result.error = "this page has no network access";
      state->result.finalUrl = state->url;
      state->done = true;
    }
  }

  WebClientOptions options;
  std::vector<std::shared_ptr<WebRequest::State>> waiting;
};

WebClient::WebClient(WebClientOptions options)
    : impl_(std::make_shared<Impl>(std::move(options))) {}

WebClient::~WebClient() = default;

WebRequest WebClient::GetText(std::string url) {
  auto state = std::make_shared<WebRequest::State>();
  state->url = std::move(url);
  impl_->waiting.push_back(state);
  return WebRequest(state);
}

WebRequest WebClient::GetImage(std::string url) {
  WebRequest request = GetText(std::move(url));
  impl_->waiting.back()->type = WebRequest::Type::Image;
  return request;
}

void WebClient::Poll() {
  impl_->Poll();
}

void WebClient::AttachTo(Engine& engine) {
  engine.AddFrameService([weak = std::weak_ptr<Impl>(impl_)] {
    if (auto impl = weak.lock()) impl->Poll();
  });
}

int WebClient::Running() const {
  return static_cast<int>(impl_->waiting.size());
}

const WebClientOptions& WebClient::Options() const {
  return impl_->options;
}

}  // namespace zabo
