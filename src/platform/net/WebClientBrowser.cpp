// The page's web client, on emscripten's fetch (the browser's XMLHttpRequest underneath). The
// browser does some of what libcurl's options do on the desktop: it verifies TLS, follows
// redirects only to http and https and at most as many as it allows, and refuses an answer whose
// server does not allow this page (CORS). The client adds the rest of the desktop client's
// promises: only http and https addresses, one time limit for the whole request, and bodies over
// the cap stopped while they arrive (an announced length over it at once).
//
// emscripten's close leaves a transfer that is still under way running, writing to what it has
// freed; so the browser's request is stopped first, then closed.
#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/image/ImageDecoder.h"
#include "platform/net/WebClient.h"

// The scripts below name their arguments $0, $1, as emscripten has it.
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

namespace zabo {
namespace {

struct Transfer {
  std::shared_ptr<WebRequest::State> state;
  emscripten_fetch_t* fetch = nullptr;
  unsigned long long maxBody = 0;
  double startedAt = 0;  // ms
  bool over = false;     // the browser is done with it: the next poll finishes it
  bool failed = false;
  bool tooLarge = false;
};

Transfer& Of(emscripten_fetch_t* fetch) {
  return *static_cast<Transfer*>(fetch->userData);
}

void OnSuccess(emscripten_fetch_t* fetch) {
  Of(fetch).over = true;
}

void OnError(emscripten_fetch_t* fetch) {
  Of(fetch).over = true;
  Of(fetch).failed = true;
}

// Stops the browser's request under `fetch`: nothing more arrives for it.
void StopRequest(emscripten_fetch_t* fetch) {
  EM_ASM(
      {
        const request = Fetch.xhrs[$0 - 1];
        if (request) request.abort();
      },
      fetch->id);
}

void OnProgress(emscripten_fetch_t* fetch) {
  Transfer& t = Of(fetch);
  // totalBytes: the announced length (0 when none); dataOffset: what has arrived so far.
  if (t.over || (fetch->totalBytes <= t.maxBody && fetch->dataOffset <= t.maxBody)) return;
  t.tooLarge = true;
  t.over = true;
  StopRequest(fetch);
}

// 1 for an http or https address, 0 for another protocol, -1 for no address at all (which the
// browser's request would throw at).
int AddressKind(const std::string& url) {
  return EM_ASM_INT(
      {
        try {
          const protocol = new URL(UTF8ToString($0)).protocol;
          return protocol == "http:" || protocol == "https:" ? 1 : 0;
        } catch (error) {
          return -1;
        }
      },
      url.c_str());
}

// The address the answer came from, after the browser's redirects; empty when unknown.
std::string AnswerUrl(emscripten_fetch_t* fetch) {
  auto* url = reinterpret_cast<char*>(static_cast<std::uintptr_t>(EM_ASM_INT(
      {
        const request = Fetch.xhrs[$0 - 1];
        return request && request.responseURL ? allocateUTF8(request.responseURL) : 0;
      },
      fetch->id)));
  if (!url) return {};
  std::string text = url;
  std::free(url);
  return text;
}

void Cancel(WebRequest::State& state) {
  if (state.done) return;
  state.done = true;
  state.result = WebResult{};
  state.result.networkError = true;
  state.result.error = "cancelled";
}

}  // namespace

struct WebClient::Impl {
  explicit Impl(WebClientOptions o)
      : options(std::move(o)), decoder(options.imageLimits, options.decodeHook) {}

  WebClientOptions options;
  std::map<emscripten_fetch_t*, std::unique_ptr<Transfer>> transfers;
  ImageDecoder decoder;  // without threads it decodes at once

  WebRequest Start(std::string url, WebRequest::Type type);
  void Finish(Transfer& t);
  void Remove(emscripten_fetch_t* fetch);
  void Poll();
};

WebClient::WebClient(WebClientOptions options)
    : impl_(std::make_shared<Impl>(std::move(options))) {}

WebClient::~WebClient() {
  for (auto& [fetch, t] : impl_->transfers) {
    StopRequest(fetch);
    emscripten_fetch_close(fetch);
    Cancel(*t->state);
  }
  impl_->transfers.clear();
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

int WebClient::Running() const {
  return static_cast<int>(impl_->transfers.size());
}

const WebClientOptions& WebClient::Options() const {
  return impl_->options;
}

WebRequest WebClient::Impl::Start(std::string url, WebRequest::Type type) {
  auto state = std::make_shared<WebRequest::State>();
  state->url = std::move(url);
  state->type = type;
  auto fail = [&](std::string why) {
    state->done = true;
    state->result.networkError = true;
    state->result.error = std::move(why);
    return WebRequest(state);
  };
  const int kind = AddressKind(state->url);
  if (kind < 0) return fail("\"" + state->url + "\" is no web address");
  if (kind == 0) return fail("only http and https addresses are fetched");
  auto t = std::make_unique<Transfer>();
  t->state = state;
  t->maxBody = options.maxBodyBytes;
  t->startedAt = emscripten_get_now();
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<std::uint32_t>(options.totalTimeoutSeconds * 1000);
  attr.userData = t.get();
  attr.onsuccess = OnSuccess;
  attr.onerror = OnError;
  attr.onprogress = OnProgress;
  emscripten_fetch_t* fetch = emscripten_fetch(&attr, state->url.c_str());
  if (!fetch) return fail("cannot start a transfer");
  t->fetch = fetch;
  transfers.emplace(fetch, std::move(t));
  return WebRequest(state);
}

void WebClient::Impl::Remove(emscripten_fetch_t* fetch) {
  StopRequest(fetch);
  emscripten_fetch_close(fetch);
  transfers.erase(fetch);
}

void WebClient::Impl::Finish(Transfer& t) {
  WebResult& r = t.state->result;
  emscripten_fetch_t* f = t.fetch;
  r.finalUrl = AnswerUrl(f);
  if (r.finalUrl.empty()) r.finalUrl = t.state->url;
  const long status = f->status;
  if (t.tooLarge || f->numBytes > t.maxBody) {
    r.networkError = true;
    r.error = "the answer is larger than " + std::to_string(t.maxBody) + " bytes";
    r.status = status;
  } else if (t.failed && status >= 400) {
    r.httpError = true;
    r.status = status;
    r.error = "HTTP " + std::to_string(status) + (f->statusText[0] ? " " : "") + f->statusText;
    if (f->data) r.body.assign(f->data, f->numBytes);
  } else if (t.failed) {
    r.networkError = true;
    const double seconds = (emscripten_get_now() - t.startedAt) / 1000;
    // The browser tells a page no more than that a request failed.
    r.error = seconds + 0.05 >= static_cast<double>(options.totalTimeoutSeconds)
                  ? "no answer within " + std::to_string(options.totalTimeoutSeconds) + " s"
                  : "no answer (the server is unreachable, refused, or does not allow this page)";
  } else {
    r.status = status;
    if (f->data) r.body.assign(f->data, f->numBytes);
    if (t.state->type == WebRequest::Type::Image) {
      // Checked and decoded now, before the request completes, as the desktop's worker does.
      const auto job = decoder.Submit(std::move(r.body));
      r.body = std::move(job->Bytes());
      r.image = std::move(job->Image());
      if (!r.image) {
        r.decodeError = true;
        r.error = job->Error();
        Log::Warning("Picture refused, " + t.state->url + ": " + r.error);
      }
    }
  }
  t.state->done = true;
}

void WebClient::Impl::Poll() {
  for (auto it = transfers.begin(); it != transfers.end();) {
    auto next = std::next(it);
    Transfer& t = *it->second;
    // Cancelled through its handle, which has already completed it.
    if (t.state->abortRequested) {
      Remove(it->first);
    } else if (t.over) {
      Finish(t);
      Remove(it->first);
    }
    it = next;
  }
}

}  // namespace zabo
