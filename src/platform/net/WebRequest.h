#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Task.h"
#include "platform/image/DecodedImage.h"

namespace zabo {

// How a GET ended.
struct WebResult {
  long status = 0;  // HTTP status of the final answer; 0 when no answer came
  // No complete answer: refused, unreachable, timed out, TLS failure, too many redirects, a
  // redirect to another protocol, a body over the cap, or cancelled.
  bool networkError = false;
  bool httpError = false;  // an answer came with status 400 or above
  // An image request whose body is no PNG or JPEG, claims more pixels than the client takes, or
  // does not decode.
  bool decodeError = false;
  std::string error;                  // why, when any flag is set; empty otherwise
  std::string body;                   // the body as received (also for image requests)
  std::optional<DecodedImage> image;  // image requests that succeeded
  std::string finalUrl;               // after redirects

  bool Ok() const { return !networkError && !httpError && !decodeError; }
};

// One GET made by a WebClient. A cheap handle: copies see the same request, and the request goes
// on when every handle is gone. It completes during WebClient::Poll(), on the main thread.
class WebRequest {
 public:
  enum class Type { Text, Image };

  // The state shared between the handles and the client.
  struct State {
    std::string url;
    Type type = Type::Text;
    bool done = false;
    bool abortRequested = false;
    WebResult result;
  };

  WebRequest() = default;
  explicit WebRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}

  bool Valid() const { return state_ != nullptr; }
  bool IsDone() const { return !state_ || state_->done; }
  // Meaningful once IsDone(); an empty handle gives a network error.
  const WebResult& Result() const;
  const std::string& Url() const;
  Type GetType() const { return state_ ? state_->type : Type::Text; }
  // Ends the request now with a network error "cancelled"; the transfer stops at the next poll.
  void Abort();

  // For frame-driven tasks: co_await request.Wait();
  WaitUntil Wait() const {
    return WaitUntil([state = state_] { return !state || state->done; });
  }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace zabo
