// Pictures from the network: what their checks and their decoding cost the frame loop.
//
//   BM_ReadImageSize/...     the header check alone (the decoding worker makes it, not the
//                            thread that polls the client):
//                            a PNG claiming 20000 x 20000, a camera-like JPEG (a 64 KiB APP1
//                            before the frame header), and the worst bodies the cap lets through
//                            (8 MiB of bytes that hold no marker; 8 MiB of fill bytes and
//                            stuffed zeros)
//   BM_PictureRequest/...    one GET for an image from a local server until it completes, polled
//                            as the frame loop polls it; counters: longest_poll_ms, the longest
//                            single poll after the decode began (what one frame waited at most),
//                            and decode_ms, from the decode's start to the request's completion
//
// Run: build/release/bench/web_pictures --benchmark_repetitions=5
//        --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "helpers/PictureBytes.h"
#include "helpers/TempFolder.h"
#include "helpers/TestHttpServer.h"
#include "platform/image/ImageHeader.h"
#include "platform/net/WebClient.h"
#include "platform/render/Bitmap.h"

namespace {

using namespace zabo;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

std::string HeaderCase(int which) {
  switch (which) {
    case 0:
      return test::Png(20000, 20000);
    case 1:
      return "\xFF\xD8" + test::JpegSegment(0xE1, std::string(65000, 'e')) +
             test::JpegSegment(0xC0, test::JpegFrame(4000, 3000));
    case 2:
      return "\xFF\xD8" + std::string(8 * 1024 * 1024 - 2, 'j');
    default: {
      std::string stuffed = "\xFF\xD8";
      while (stuffed.size() < 8 * 1024 * 1024) stuffed += std::string("\xFF\xFF\xFF\0", 4);
      return stuffed;
    }
  }
}

void BM_ReadImageSize(benchmark::State& state) {
  const std::string bytes = HeaderCase(static_cast<int>(state.range(0)));
  const std::span<const unsigned char> span(reinterpret_cast<const unsigned char*>(bytes.data()),
                                            bytes.size());
  for (auto _ : state) benchmark::DoNotOptimize(ReadImageSize(span));
}
BENCHMARK(BM_ReadImageSize)->ArgName("png_huge_jpeg_app1_junk_stuffed")->DenseRange(0, 3);

// A 4096 x 4096 picture that compresses like a drawing: smooth gradients with a grid.
std::string LargestPng() {
  Bitmap bitmap(4096, 4096);
  for (int y = 0; y < 4096; ++y)
    for (int x = 0; x < 4096; ++x)
      bitmap.At(x, y) = {static_cast<std::uint8_t>(x / 16), static_cast<std::uint8_t>(y / 16),
                         static_cast<std::uint8_t>((x % 64 == 0 || y % 64 == 0) ? 255 : 90), 255};
  test::TempFolder folder;
  const auto path = (folder / "largest.png").string();
  bitmap.SavePng(path);
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void BM_PictureRequest(benchmark::State& state) {
  test::TestHttpServer server;
  const std::string body = state.range(0) == 0 ? test::Png(20000, 20000) : LargestPng();
  server.Route("/picture", [&body] { return test::TestHttpServer::Response{200, "OK", {}, body}; });
  std::atomic<Clock::rep> decodeStart{0};
  WebClientOptions options;
  options.decodeHook = [&](const ImageSize&) {
    decodeStart = Clock::now().time_since_epoch().count();
  };
  WebClient client(options);
  double longest = 0, decode = 0;
  for (auto _ : state) {
    decodeStart = 0;
    WebRequest request = client.GetImage(server.Url("/picture"));
    double longestHere = 0;
    for (int i = 0; i < 100000 && !request.IsDone(); ++i) {
      const auto before = Clock::now();
      client.Poll();
      if (decodeStart != 0)
        longestHere = std::max(longestHere, Milliseconds(Clock::now() - before));
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (!request.IsDone() || (state.range(0) == 1 && !request.Result().Ok())) {
      state.SkipWithError(request.Result().error.c_str());
      return;
    }
    longest = std::max(longest, longestHere);
    if (decodeStart != 0)
      decode = Milliseconds(Clock::now().time_since_epoch() - Clock::duration(decodeStart.load()));
  }
  state.counters["longest_poll_ms"] = longest;
  state.counters["decode_ms"] = decode;
  state.counters["body_bytes"] = static_cast<double>(body.size());
}
BENCHMARK(BM_PictureRequest)
    ->ArgName("huge_claim_largest_allowed")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
