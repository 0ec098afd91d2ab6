/*
 * Answers for a handle with or without a request behind it, and lets a handle end its request at
 * once, ahead of the client.
 */
#include "platform/net/WebRequest.h"

namespace zabo {

const WebResult& WebRequest::Result() const {
  static const WebResult kEmpty = [] {
    WebResult r;
    r.networkError = true;
    r.error = "no request was made";
    return r;
  }();
  return state_ ? state_->result : kEmpty;
}

const std::string& WebRequest::Url() const {
  static const std::string kNone;
  return state_ ? state_->url : kNone;
}

void WebRequest::Abort() {
  if (!state_ || state_->done) return;
  // Tells the client's next poll to drop the transfer or decode; `done` already releases waiting
  // tasks.
  state_->abortRequested = true;
  state_->done = true;
  state_->result = WebResult{};
  state_->result.networkError = true;
  state_->result.error = "cancelled";
}

}  // namespace zabo
