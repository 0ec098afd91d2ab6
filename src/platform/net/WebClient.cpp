/*
 * Turns a URL into a curl transfer and carries its outcome back to the state that the caller's
 * handles share. Start() configures an easy handle and adds it to the multi handle; Poll() then
 * drives it, with OnBody and OnHeader filling the Transfer and its state. Finish() sorts the
 * outcome into the result's flags. A text request is done there, while a good picture moves from
 * `transfers` to `decodes` and is completed by CollectPictures() in a later poll.
 */
#include "platform/net/WebClient.h"

#include <map>
#include <mutex>
#include <vector>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/image/ImageDecoder.h"
#include "platform/net/CurlLibrary.h"

namespace zabo {
namespace {

// What curl's callbacks write to while a transfer runs. Curl keeps raw pointers to this object and
// to its errorText, so it must stay at one address until the easy handle is cleaned up.
struct Transfer {
  std::shared_ptr<WebRequest::State> state;
  CURL* easy = nullptr;
  std::size_t maxBody = 0;
  bool tooLarge = false;
  std::string reason;  // reason phrase of the last status line
  char errorText[CURL_ERROR_SIZE] = {};
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  // A body of exactly maxBody bytes passes: with a cap of 10 and 8 bytes held, 2 more are taken
  // and 3 stop the transfer.
  if (t->state->result.body.size() + n > t->maxBody) {
    t->tooLarge = true;
    return 0;  // anything but n makes curl stop the transfer
  }
  t->state->result.body.append(data, n);
  return n;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  std::string_view line(data, n);
  if (line.starts_with("HTTP/")) {
    // "HTTP/1.1 404 Not Found\r\n": a new answer (after a redirect) starts a new reason.
    t->reason.clear();
    const auto first = line.find(' ');
    // For "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, so the reason starts at 13. A line
    // without a second space leaves the reason empty.
    const auto second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    if (second != std::string_view::npos) {
      auto reason = line.substr(second + 1);
      while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n'))
        reason.remove_suffix(1);
      t->reason = std::string(reason);
    }
  }
  return n;
}

}  // namespace

// A picture whose body has arrived and waits for the decoder.
struct PendingDecode {
  std::shared_ptr<WebRequest::State> state;
  std::shared_ptr<ImageDecoder::Job> job;
};

struct WebClient::Impl {
  explicit Impl(WebClientOptions o)
      : options(std::move(o)), decoder(options.imageLimits, options.decodeHook) {}

  WebClientOptions options;
  const CurlLibrary* api = nullptr;  // with `multi`, set up at the first request
  CURLM* multi = nullptr;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;
  ImageDecoder decoder;
  std::vector<PendingDecode> decodes;  // in the order the bodies arrived

  WebRequest Start(std::string url, WebRequest::Type type);
  void Finish(Transfer& t, CURLcode code);
  void CollectPictures();
  void Remove(CURL* easy);
  void Poll();
};

WebClient::WebClient(WebClientOptions options)
    : impl_(std::make_shared<Impl>(std::move(options))) {}

// Handles leave the multi handle before it is cleaned up. `api` may be null here, but then no
// transfer was ever added and `multi` is null too. Requests not yet done are completed as
// cancelled, so a task waiting on one does not wait for ever.
WebClient::~WebClient() {
  for (auto& [easy, t] : impl_->transfers) {
    impl_->api->multi_remove_handle(impl_->multi, easy);
    impl_->api->easy_cleanup(easy);
    if (!t->state->done) {
      t->state->done = true;
      t->state->result = WebResult{};
      t->state->result.networkError = true;
      t->state->result.error = "cancelled";
    }
  }
  impl_->transfers.clear();
  if (impl_->multi) impl_->api->multi_cleanup(impl_->multi);
  for (PendingDecode& d : impl_->decodes) {
    d.job->Cancel();
    if (!d.state->done) {
      d.state->done = true;
      d.state->result = WebResult{};
      d.state->result.networkError = true;
      d.state->result.error = "cancelled";
    }
  }
  impl_->decodes.clear();
  // Waits for a decode already under way; the poll service holds the client only weakly.
  impl_->decoder.Stop();
}

WebRequest WebClient::GetText(std::string url) {
  return impl_->Start(std::move(url), WebRequest::Type::Text);
}

WebRequest WebClient::GetImage(std::string url) {
  return impl_->Start(std::move(url), WebRequest::Type::Image);
}

void WebClient::Poll() {
  impl_->Poll();
}

void WebClient::AttachTo(Engine& engine) {
  engine.AddFrameService([weak = std::weak_ptr<Impl>(impl_)] {
    if (auto impl = weak.lock()) impl->Poll();
  });
}

// An aborted request still counts until the next poll removes its entry.
int WebClient::Running() const {
  return static_cast<int>(impl_->transfers.size() + impl_->decodes.size());
}

const WebClientOptions& WebClient::Options() const {
  return impl_->options;
}

WebRequest WebClient::Impl::Start(std::string url, WebRequest::Type type) {
  auto state = std::make_shared<WebRequest::State>();
  state->url = url;
  state->type = type;
  // A request that cannot start still gives a valid handle, already done, so callers meet the
  // failure in Result() like any other.
  auto fail = [&](std::string why) {
    state->done = true;
    state->result.networkError = true;
    state->result.error = std::move(why);
    return WebRequest(state);
  };
  // `multi` stays null after a failure, so the next request tries this setup again.
  if (!multi) {
    std::string problem;
    api = CurlLibrary::Get(&problem);
    if (!api) {
      Log::Error("No web requests in this run: " + problem);
      return fail(problem);
    }
    multi = api->multi_init();
    if (!multi) return fail("cannot start the web client");
  }
  auto t = std::make_unique<Transfer>();
  t->state = state;
  t->maxBody = options.maxBodyBytes;
  t->easy = api->easy_init();
  if (!t->easy) return fail("cannot start a transfer");
  CURL* e = t->easy;
  api->easy_setopt(e, CURLOPT_URL, state->url.c_str());
  api->easy_setopt(e, CURLOPT_HTTPGET, 1L);
  api->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  api->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  api->easy_setopt(e, CURLOPT_MAXREDIRS, options.maxRedirects);
  api->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  api->easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  // 2 makes curl check that the certificate names the host being asked, besides the chain check
  // above.
  api->easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  api->easy_setopt(e, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
  // Covers the whole transfer, connecting and redirects included.
  api->easy_setopt(e, CURLOPT_TIMEOUT, options.totalTimeoutSeconds);
  // An announced length over the cap is refused before the body is read.
  api->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
  // Keeps curl from using signals for its timeouts, which suits a process with other threads.
  api->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  api->easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  api->easy_setopt(e, CURLOPT_USERAGENT, options.userAgent.c_str());
  api->easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
  api->easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  api->easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
  api->easy_setopt(e, CURLOPT_HEADERDATA, t.get());
  api->easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  if (api->multi_add_handle(multi, e) != CURLM_OK) {
    api->easy_cleanup(e);
    return fail("cannot start a transfer");
  }
  // Moves the owning pointer, not the Transfer, so the addresses given to curl above stay good.
  transfers.emplace(e, std::move(t));
  return WebRequest(state);
}

// The Transfer is erased last, because curl may use its buffers until the easy handle is gone.
// References to it end here.
void WebClient::Impl::Remove(CURL* easy) {
  api->multi_remove_handle(multi, easy);
  api->easy_cleanup(easy);
  transfers.erase(easy);
}

// Must run before Remove(), while the easy handle can still be asked for the status and address.
// The order of the cases matters: a stop by OnBody reaches here as a write error, and `tooLarge`
// lets it be reported as a size problem instead. A failed transfer loses its partial body, but an
// HTTP error keeps the server's.
void WebClient::Impl::Finish(Transfer& t, CURLcode code) {
  WebResult& r = t.state->result;
  api->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
  if (const char* effective = nullptr;
      api->easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
    r.finalUrl = effective;
  if (code == CURLE_FILESIZE_EXCEEDED || t.tooLarge) {
    r.networkError = true;
    r.error = "the answer is larger than " + std::to_string(t.maxBody) + " bytes";
    r.body.clear();
  } else if (code != CURLE_OK) {
    r.networkError = true;
    r.error = t.errorText[0] ? t.errorText : api->easy_strerror(code);
    r.body.clear();
  } else if (r.status >= 400) {
    r.httpError = true;
    r.error = "HTTP " + std::to_string(r.status) + (t.reason.empty() ? "" : " " + t.reason);
  } else if (t.state->type == WebRequest::Type::Image) {
    // The body goes to the decode job; CollectPictures() puts it back into the result.
    decodes.push_back({t.state, decoder.Submit(std::move(r.body))});
    return;  // done once checked and decoded
  }
  t.state->done = true;
}

void WebClient::Impl::CollectPictures() {
  // The use count of 1 is the entry in `decodes` itself: Poll() has removed the Transfer, which
  // held another reference, before this runs. A task in Wait() holds one too, so its picture is
  // still decoded. An aborted request already has its "cancelled" result, which must not be
  // overwritten.
  std::erase_if(decodes, [](PendingDecode& d) {
    // Aborted, or every handle is gone and nobody can read the picture any more.
    if (d.state->abortRequested || d.state.use_count() == 1) {
      d.job->Cancel();
      return true;
    }
    if (!d.job->Finished()) return false;
    WebResult& r = d.state->result;
    // Restored for a refused picture as well, so the caller can still see what was received.
    r.body = std::move(d.job->Bytes());
    r.image = std::move(d.job->Image());
    if (!r.image) {
      r.decodeError = true;
      r.error = d.job->Error();
      Log::Warning("Picture refused, " + d.state->url + ": " + r.error);
    }
    d.state->done = true;
    return true;
  });
}

// Aborted transfers go first, so that Finish() cannot replace their "cancelled" result. Pictures
// are collected before the early return, since they may be waiting when no transfer is left.
void WebClient::Impl::Poll() {
  // Requests cancelled through their handle since the last poll.
  for (auto it = transfers.begin(); it != transfers.end();) {
    // Taken before Remove(), which erases the entry `it` points at.
    auto next = std::next(it);
    if (it->second->state->abortRequested) Remove(it->first);
    it = next;
  }
  CollectPictures();
  if (transfers.empty()) return;
  int running = 0;
  if (const CURLMcode code = api->multi_perform(multi, &running); code != CURLM_OK)
    Log::Error(std::string("Web requests stalled: ") + api->multi_strerror(code));
  int left = 0;
  while (CURLMsg* message = api->multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    // The handle and code are copied out because the message is no longer valid once Remove()
    // takes the handle from the multi handle.
    CURL* easy = message->easy_handle;
    const CURLcode code = message->data.result;
    auto it = transfers.find(easy);
    if (it == transfers.end()) continue;
    Finish(*it->second, code);
    Remove(easy);
  }
}

}  // namespace zabo
