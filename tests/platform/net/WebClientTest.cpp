/*
 * Runs WebClient against a local HTTP server and checks what each request ends with: body, status,
 * decoded picture or one of the error flags. A request moves on only while its client is polled,
 * so most tests loop over Poll on the test thread until the handle reports done. Two tests attach
 * the client to an Engine instead and let a coroutine wait while frames run. For pictures, a hook
 * installed through the client's options counts decodes and can hold the worker, which makes the
 * order of events between the threads predictable.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <semaphore>
#include <thread>

#include "helpers/PictureBytes.h"
#include "helpers/TestHttpServer.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/net/WebClient.h"

namespace zabo {
namespace {

using namespace std::chrono_literals;
using Response = test::TestHttpServer::Response;

// A 3 x 2 RGBA picture: red, half-transparent green, transparent blue / (1,2,3,4), near white,
// white.
const unsigned char kPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x9d,
    0x74, 0x66, 0x1a, 0x00, 0x00, 0x00, 0x1d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0xcf, 0xc0, 0xf0, 0x1f, 0x08, 0x1b, 0x40, 0x14, 0x03, 0x23, 0x13, 0x33, 0xcb, 0xaf, 0xdf,
    0x7f, 0xfe, 0xfe, 0x07, 0x02, 0x00, 0x7e, 0xa8, 0x0c, 0x71, 0x73, 0xda, 0x5f, 0xbb, 0x00,
    0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// The target may be a bare path, which the client has to resolve against the address it asked.
Response Redirect(const std::string& to) {
  return {302, "Found", {{"Location", to}}, ""};
}

// Polls until `done` holds, for at most a few seconds.
void PollUntil(WebClient& client, const std::function<bool()>& done) {
  // A steady clock keeps the limit at five seconds even if the system time is changed during the
  // test.
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  // The condition is tested before the first poll, so a request that is already done is not polled
  // again. Running out of time is not reported here; the caller must check the condition
  // afterwards.
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    client.Poll();
    std::this_thread::sleep_for(1ms);
  }
}

// Takes the handle by reference, so a temporary from GetText or GetImage stays alive until the
// whole call expression ends. That matters because dropping the last handle gives the request up.
// The result is returned as a copy and outlives the handle.
WebResult Finish(WebClient& client, const WebRequest& request) {
  PollUntil(client, [&] { return request.IsDone(); });
  // A timeout is recorded as a failure without leaving the function, since ASSERT cannot be used
  // where a value is returned.
  EXPECT_TRUE(request.IsDone()) << request.Url();
  return request.Result();
}

class WebClientTest : public ::testing::Test {
 protected:
  WebClientTest() {
    server_.Route("/text", [] { return Response{200, "OK", {}, "hello, world"}; });
    server_.Route("/missing-page", [] { return Response{404, "Not Found", {}, "nothing here"}; });
    server_.Route("/broken", [] { return Response{500, "Internal Server Error", {}, ""}; });
  }
  // Declared before client_, so it is destroyed after it: the client ends its requests while the
  // server still exists.
  test::TestHttpServer server_;
  WebClient client_;
};

TEST_F(WebClientTest, TextBody) {
  const WebResult r = Finish(client_, client_.GetText(server_.Url("/text")));
  EXPECT_TRUE(r.Ok()) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "hello, world");
  EXPECT_TRUE(r.error.empty());
  EXPECT_EQ(client_.Running(), 0);

  // The house-ad development server is addressed without a scheme; that means http.
  const WebResult bare =
      Finish(client_, client_.GetText("127.0.0.1:" + std::to_string(server_.Port()) + "/text"));
  EXPECT_TRUE(bare.Ok()) << bare.error;
  EXPECT_EQ(bare.body, "hello, world");
}

// An answer with an error status is still an answer: httpError is set, networkError is not, and
// the error text is built from the status and the server's reason phrase.
TEST_F(WebClientTest, ErrorStatusSetsTheHttpErrorFlag) {
  for (const auto& [path, status, text] :
       {std::tuple{"/missing-page", 404, "HTTP 404 Not Found"},
        std::tuple{"/broken", 500, "HTTP 500 Internal Server Error"}}) {
    const WebResult r = Finish(client_, client_.GetText(server_.Url(path)));
    EXPECT_TRUE(r.httpError) << path;
    EXPECT_FALSE(r.networkError) << path;
    EXPECT_EQ(r.status, status);
    EXPECT_EQ(r.error, text);
  }
}

TEST_F(WebClientTest, RefusedConnectionSetsTheNetworkErrorFlag) {
  // A port that is bound but not listening refuses every connection.
  const int blocker = socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed port makes bind choose a free one, which getsockname then reads back.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(blocker, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  getsockname(blocker, reinterpret_cast<sockaddr*>(&address), &length);
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

  // Must be finished before the socket is closed; until then the bound port cannot be handed to
  // another program that might listen on it.
  const WebResult r = Finish(client_, client_.GetText(url));
  close(blocker);
  EXPECT_TRUE(r.networkError);
  EXPECT_FALSE(r.httpError);
  // No response arrived, so there is no status to report.
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.error.empty());
}

TEST_F(WebClientTest, RedirectsAreFollowedWithinLimits) {
  server_.Route("/old", [&] { return Redirect("/text"); });
  // Each /hopN leads to the next and /hop6 leads to /text. Starting at /hop2 takes 2-3, 3-4, 4-5,
  // 5-6 and 6-text, which is five redirects; starting at /hop1 takes six.
  for (int i = 1; i <= 6; ++i)
    server_.Route("/hop" + std::to_string(i),
                  [i] { return Redirect(i == 6 ? "/text" : "/hop" + std::to_string(i + 1)); });
  server_.Route("/to-file", [] { return Redirect("file:///etc/passwd"); });

  const WebResult followed = Finish(client_, client_.GetText(server_.Url("/old")));
  EXPECT_TRUE(followed.Ok()) << followed.error;
  EXPECT_EQ(followed.body, "hello, world");
  // finalUrl is the address that delivered the body, made absolute although the Location header
  // held only a path.
  EXPECT_EQ(followed.finalUrl, server_.Url("/text"));

  // Five redirects are allowed, a sixth is not.
  const WebResult five = Finish(client_, client_.GetText(server_.Url("/hop2")));
  EXPECT_TRUE(five.Ok()) << five.error;
  const WebResult six = Finish(client_, client_.GetText(server_.Url("/hop1")));
  EXPECT_TRUE(six.networkError);

  // The ban on other schemes must hold for redirect targets as well as for the address first asked
  // for; the empty body shows that no file was read.
  const WebResult toFile = Finish(client_, client_.GetText(server_.Url("/to-file")));
  EXPECT_TRUE(toFile.networkError);
  EXPECT_TRUE(toFile.body.empty());
}

TEST_F(WebClientTest, OnlyHttpAndHttpsAreSpoken) {
  for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "gopher://127.0.0.1/"}) {
    const WebResult r = Finish(client_, client_.GetText(url));
    EXPECT_TRUE(r.networkError) << url;
    EXPECT_TRUE(r.body.empty()) << url;
  }
}

TEST_F(WebClientTest, ImageIsDownloadedAndDecoded) {
  server_.Route("/appimage/1", [] {
    return Response{200,
                    "OK",
                    {{"Content-Type", "image/png"}},
                    std::string(reinterpret_cast<const char*>(kPng), sizeof kPng)};
  });
  // The answer carries both the decoded picture and, in body, the bytes as they were downloaded.
  const WebResult r = Finish(client_, client_.GetImage(server_.Url("/appimage/1")));
  ASSERT_TRUE(r.Ok()) << r.error;
  ASSERT_TRUE(r.image);
  EXPECT_EQ(r.image->width, 3);
  EXPECT_EQ(r.image->height, 2);
  ASSERT_EQ(r.image->rgba.size(), 3u * 2 * 4);
  // Pixel packs red into the highest byte and alpha into the lowest. The colours come out as
  // stored, not multiplied by alpha: green at alpha 0x80 is still 0xFF, and the fully transparent
  // blue keeps its blue.
  EXPECT_EQ(r.image->Pixel(0, 0), 0xFF0000FFu);
  EXPECT_EQ(r.image->Pixel(1, 0), 0x00FF0080u);
  EXPECT_EQ(r.image->Pixel(2, 0), 0x0000FF00u);
  EXPECT_EQ(r.image->Pixel(0, 1), 0x01020304u);
  EXPECT_EQ(r.image->Pixel(1, 1), 0xFAFBFCFDu);
  EXPECT_EQ(r.body.size(), sizeof kPng);
  EXPECT_EQ(client_.Running(), 0);

  for (const auto& [name, jpeg] : {std::pair{"baseline", &test::kBaselineJpeg},
                                   std::pair{"progressive", &test::kProgressiveJpeg}}) {
    server_.Route("/appimage/jpeg", [jpeg] {
      return Response{200, "OK", {{"Content-Type", "image/jpeg"}}, {jpeg->begin(), jpeg->end()}};
    });
    const WebResult j = Finish(client_, client_.GetImage(server_.Url("/appimage/jpeg")));
    ASSERT_TRUE(j.Ok()) << name << ": " << j.error;
    ASSERT_TRUE(j.image) << name;
    EXPECT_EQ(j.image->width, 5) << name;
    EXPECT_EQ(j.image->height, 3) << name;
    // Lossy, so near the colour it was written with.
    const std::uint32_t p = j.image->Pixel(4, 2);
    EXPECT_NEAR(static_cast<int>(p >> 24), 200, 6) << name;
    EXPECT_NEAR(static_cast<int>(p >> 16 & 0xFF), 40, 6) << name;
    // JPEG has no alpha channel, so every pixel must be exactly opaque, without the tolerance the
    // colours get.
    EXPECT_EQ(p & 0xFF, 0xFFu) << name;
  }
}

// Counts the decodes the client starts, on which thread, and can hold the worker inside one.
struct DecodeWatch {
  // Atomic because the worker writes it while the test thread reads it.
  std::atomic<int> decodes{0};
  std::atomic<bool> hold{false};
  // Starts empty, so a held worker waits. A release that comes before the worker reaches the wait
  // is kept as a permit and not lost.
  std::counting_semaphore<> release{0};
  // Not atomic: the hook writes it before it raises decodes, so it may be read once the new count
  // has been seen and no further decode can start.
  std::thread::id thread;

  // The hook keeps a pointer to this object, so the watch must outlive each client made with these
  // options. The tests declare it before the client for that reason.
  WebClientOptions Options() {
    WebClientOptions options;
    options.decodeHook = [this](const ImageSize&) {
      thread = std::this_thread::get_id();
      // Comes after the thread id is stored and before the wait: a test that sees the count change
      // knows that the worker is in the hook and that the id is set.
      ++decodes;
      // Bounded, so that a client that decodes on the polling thread fails instead of hanging.
      if (hold) release.try_acquire_for(5s);
    };
    return options;
  }
};

// Names no Content-Type, so the client has to judge the picture by its bytes.
Response Picture(std::string bytes) {
  return Response{200, "OK", {}, std::move(bytes)};
}

TEST_F(WebClientTest, PicturesThatClaimTooManyPixelsAreRefusedUndecoded) {
  DecodeWatch watch;
  WebClient client(watch.Options());
  // 4097 x 1 and 1 x 8000 hold few pixels, so it is the length of a side that gets them refused.
  const struct {
    const char* path;
    std::string body;
    const char* error;
  } refused[] = {
      {"/huge.png", test::Png(20000, 20000), "claims 20000 x 20000 pixels"},
      {"/wide.png", test::Png(4097, 1), "claims 4097 x 1 pixels"},
      {"/tall.jpg", "\xFF\xD8" + test::JpegSegment(0xC0, test::JpegFrame(1, 8000)),
       "claims 1 x 8000 pixels"},
      {"/text", "hello, world", "no PNG or JPEG picture"},
      {"/other.gif", std::string("GIF89a\x05\0\x03\0", 10), "no PNG or JPEG picture"},
  };
  LogCapture log;
  for (const auto& c : refused) {
    // The handler refers to an element of the array, which stays in place for all the requests of
    // this test.
    server_.Route(c.path, [&c] { return Picture(c.body); });
    const WebResult r = Finish(client, client.GetImage(server_.Url(c.path)));
    EXPECT_TRUE(r.decodeError) << c.path;
    EXPECT_FALSE(r.image) << c.path;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    // The refusal is also logged as one warning, made of the address and the same error text.
    EXPECT_EQ(log.Count(LogLevel::Warning, std::string(c.path) + ": " + r.error), 1) << c.path;
  }
  // The size is checked before the hook runs, so a refused picture costs no decode.
  EXPECT_EQ(watch.decodes, 0);
  EXPECT_EQ(client.Running(), 0);

  // The largest size taken goes to the decoder, which finds this one's token pixels wanting.
  server_.Route("/largest.png", [] { return Picture(test::Png(4096, 4096)); });
  const WebResult largest = Finish(client, client.GetImage(server_.Url("/largest.png")));
  EXPECT_EQ(watch.decodes, 1);
  EXPECT_TRUE(largest.decodeError);
  EXPECT_NE(largest.error.find("cannot be decoded"), std::string::npos) << largest.error;

  // The pixel limit holds on its own too.
  WebClientOptions fewPixels = watch.Options();
  // 11 x 10 is 110 pixels, over this limit of 100, while both sides are far below the limit for a
  // side.
  fewPixels.imageLimits.maxPixels = 100;
  WebClient strict(fewPixels);
  server_.Route("/small.png", [] { return Picture(test::Png(11, 10)); });
  const WebResult over = Finish(strict, strict.GetImage(server_.Url("/small.png")));
  EXPECT_NE(over.error.find("claims 11 x 10 pixels"), std::string::npos) << over.error;
  // The strict client shares the watch, so an unchanged count covers it too.
  EXPECT_EQ(watch.decodes, 1);
}

TEST_F(WebClientTest, FramesGoOnWhileAPictureDecodes) {
  DecodeWatch watch;
  watch.hold = true;
  WebClient client(watch.Options());
  server_.Route("/appimage/1", [] {
    return Picture(std::string(reinterpret_cast<const char*>(kPng), sizeof kPng));
  });
  Engine engine(EngineConfig{1, 0.02f});
  // From here engine.Frame() drives the client; this test does not call Poll itself.
  client.AttachTo(engine);
  std::optional<WebResult> received;
  long long framesAtAnswer = -1;
  // The coroutine reaches its captures through the lambda object, so fetch has to stay alive until
  // the task has ended; a temporary lambda would not do.
  auto fetch = [&]() -> Task {
    WebRequest request = client.GetImage(server_.Url("/appimage/1"));
    co_await request.Wait();
    received = request.Result();
    framesAtAnswer = engine.GetTime().frameCount;
  };
  engine.StartTask(fetch());
  // Runs frames until the download is complete and the worker has entered the hook.
  for (int i = 0; i < 5000 && watch.decodes == 0; ++i) {
    engine.Frame();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_EQ(watch.decodes, 1);
  // The worker is held inside the decode; the loop must not be.
  const long long framesAtDecode = engine.GetTime().frameCount;
  // The worker cannot finish during these frames, so they show that a frame does not wait for it.
  // The request still counts as running.
  for (int i = 0; i < 50; ++i) engine.Frame();
  EXPECT_FALSE(received);
  EXPECT_EQ(client.Running(), 1);
  watch.release.release();
  for (int i = 0; i < 5000 && !received; ++i) {
    engine.Frame();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(received);
  EXPECT_TRUE(received->Ok()) << received->error;
  ASSERT_TRUE(received->image);
  EXPECT_EQ(received->image->Pixel(1, 1), 0xFAFBFCFDu);
  // The answer can be taken up in the very first frame after the release, which still counts as
  // frame framesAtDecode + 50: the count moves at the end of a frame.
  EXPECT_GE(framesAtAnswer, framesAtDecode + 50);
  EXPECT_NE(watch.thread, std::this_thread::get_id());
}

TEST_F(WebClientTest, PicturesNobodyWaitsForAreNotDecoded) {
  DecodeWatch watch;
  watch.hold = true;
  WebClient client(watch.Options());
  server_.Route("/appimage/1", [] {
    return Picture(std::string(reinterpret_cast<const char*>(kPng), sizeof kPng));
  });
  // The first picture holds the worker while the others arrive behind it.
  WebRequest first = client.GetImage(server_.Url("/appimage/1"));
  PollUntil(client, [&] { return watch.decodes > 0; });
  ASSERT_EQ(watch.decodes, 1);
  client.GetImage(server_.Url("/appimage/1"));  // its handle is dropped at once
  WebRequest aborted = client.GetImage(server_.Url("/appimage/1"));
  // Three requests are open at first. The one without a handle goes away by itself, leaving two;
  // the abort below brings it down to the one being decoded.
  PollUntil(client, [&] { return client.Running() <= 2; });
  aborted.Abort();
  PollUntil(client, [&] { return client.Running() <= 1; });
  ASSERT_EQ(client.Running(), 1);
  watch.release.release();
  EXPECT_TRUE(Finish(client, first).Ok());
  // Still one after the worker was let go: the two pictures queued behind it were skipped.
  EXPECT_EQ(watch.decodes, 1);
  EXPECT_EQ(aborted.Result().error, "cancelled");

  // A client that goes away cancels the picture it was decoding, and waits for its worker.
  WebRequest orphan;
  {
    WebClient shortLived(watch.Options());
    orphan = shortLived.GetImage(server_.Url("/appimage/1"));
    // hold is still set, so the second client's worker stops in the hook as well and the count
    // goes from 1 to 2.
    PollUntil(shortLived, [&] { return watch.decodes > 1; });
    ASSERT_EQ(watch.decodes, 2);
    // Given before the client is destroyed. Otherwise the destructor, which waits for the worker,
    // would sit there until the hook's five seconds are over.
    watch.release.release();
  }
  EXPECT_TRUE(orphan.IsDone());
  // The decode was let go, yet its picture is not delivered, because nobody polled the client
  // after that.
  EXPECT_EQ(orphan.Result().error, "cancelled");
}

TEST_F(WebClientTest, BodyOverTheCapIsRefused) {
  constexpr std::size_t kCap = 8 * 1024 * 1024;
  // The sizes below are built around the default limit, so the test stops if that default is
  // changed.
  ASSERT_EQ(client_.Options().maxBodyBytes, kCap);
  // Announced by its length, and streamed without one (stopped while it arrives).
  server_.Route("/announced", [] { return Response{200, "OK", {}, std::string(kCap + 1, 'x')}; });
  server_.Route("/streamed", [] {
    Response r{200, "OK", {}, ""};
    // Without a length the client cannot refuse the body up front; it has to count the bytes as
    // they come in.
    r.sendLength = false;
    r.streamedZeros = kCap + 64 * 1024;
    return r;
  });
  // Exactly the limit is still accepted; one byte more, as in /announced, is not.
  server_.Route("/at-cap", [] { return Response{200, "OK", {}, std::string(kCap, 'y')}; });
  for (const char* path : {"/announced", "/streamed"}) {
    const WebResult r = Finish(client_, client_.GetText(server_.Url(path)));
    EXPECT_TRUE(r.networkError) << path;
    EXPECT_NE(r.error.find("larger than"), std::string::npos) << r.error;
    // What had arrived before the refusal is thrown away, so no partial body is passed on.
    EXPECT_TRUE(r.body.empty());
  }
  const WebResult atCap = Finish(client_, client_.GetText(server_.Url("/at-cap")));
  EXPECT_TRUE(atCap.Ok()) << atCap.error;
  EXPECT_EQ(atCap.body.size(), kCap);
}

TEST_F(WebClientTest, FramesGoOnWhileASlowAnswerIsAwaited) {
  server_.Route("/slow", [] {
    Response r{200, "OK", {}, "{\"is_open\":\"1\"}"};
    r.delay = 300ms;
    return r;
  });
  Engine engine(EngineConfig{1, 0.02f});
  client_.AttachTo(engine);
  std::optional<WebResult> received;
  long long framesAtAnswer = -1;
  auto fetch = [&]() -> Task {
    // The handle lives in the coroutine's frame and so keeps the request wanted during the wait.
    WebRequest request = client_.GetText(server_.Url("/slow"));
    co_await request.Wait();
    received = request.Result();
    framesAtAnswer = engine.GetTime().frameCount;
  };
  engine.StartTask(fetch());
  const auto started = std::chrono::steady_clock::now();
  for (int i = 0; i < 5000 && !received; ++i) {
    engine.Frame();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(received);
  EXPECT_TRUE(received->Ok()) << received->error;
  EXPECT_EQ(received->body, "{\"is_open\":\"1\"}");
  // Confirms that the server really held the answer back, without which the frame count below
  // would prove nothing.
  EXPECT_GE(std::chrono::steady_clock::now() - started, 300ms);
  // A loop that waited on the answer would have seen it within a frame or two; one that went on
  // ran many frames meanwhile, even on a busy machine where a frame's 1 ms sleep takes longer.
  EXPECT_GT(framesAtAnswer, 10);
}

TEST_F(WebClientTest, CancelledRequestsEndWithANetworkError) {
  server_.Route("/slow", [] {
    Response r{200, "OK", {}, "late"};
    r.delay = 200ms;
    return r;
  });
  WebRequest aborted = client_.GetText(server_.Url("/slow"));
  // Gives the client one turn with the request; the server's delay of 200 ms keeps the answer from
  // being there already.
  client_.Poll();
  aborted.Abort();
  // Abort settles the handle at once, with no further poll. The client's own count is looked at
  // only after the next one.
  EXPECT_TRUE(aborted.IsDone());
  EXPECT_TRUE(aborted.Result().networkError);
  client_.Poll();
  EXPECT_EQ(client_.Running(), 0);

  WebRequest orphan;
  {
    WebClient shortLived;
    // This client is not polled at all, so the result checked below can only come from its
    // destruction; the handle is declared outside the block to outlive it.
    orphan = shortLived.GetText(server_.Url("/slow"));
  }
  EXPECT_TRUE(orphan.IsDone());
  EXPECT_EQ(orphan.Result().error, "cancelled");
}

}  // namespace
}  // namespace zabo
