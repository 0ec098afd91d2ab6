// What drawing one frame of the play scene costs on SDL's software renderer, in a 540 x 960
// window (SDL's dummy video driver: a window whose pixels live in memory, as the offscreen
// driver's do).
//
//   BM_RenderFrame/N   the real play scene ("MainScene") with N pieces at rest in the box (30: the
//                      box full; 100: walls raised as bench/play_field raises them), played on at
//                      60 frames a second while a pair of cherries falls onto the pile every half
//                      second, so that merges and their rings are among the frames measured. One
//                      iteration is one frame: its draw list built from the scene, drawn and
//                      presented; only that is timed, in CPU time of this thread.
//                        median_ms, p99_ms, max_ms   CPU per frame over the frames measured
//                        max_frame                   which frame was the slowest
//                        merges                      merges during those frames
//   BM_RenderFrameEffects/30   the same full box with the merge effects at full stretch: a pair of
//                      cherries every 6 frames (a merge with its burst, "+N" and ring every few
//                      frames) and, at frames 150 and 450, two pineapples side by side that make a
//                      watermelon, with its confetti, caption and shake.
//                        watermelons                 watermelons made during the frames
//
// Run: build/release/bench/render_frame
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "SettledField.h"
#include "content/FruitArt.h"
#include "platform/Log.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/FontLibrary.h"

namespace {

using namespace zabo;
using bench::SettledField;

constexpr int kFrames = 600;    // ten seconds of play
constexpr int kPairEvery = 30;  // frames between two falling cherries

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Window {
  SDL_Window* window = nullptr;
  std::unique_ptr<SdlRenderer> renderer;
  Window() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
      throw std::runtime_error(std::string("no video: ") + SDL_GetError());
    window = SDL_CreateWindow("render_frame", 0, 0, 540, 960, 0);
    if (!window) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
    SDL_Renderer* native = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!native) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
    renderer = std::make_unique<SdlRenderer>(native);
  }
  ~Window() {
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const auto at = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(at, v.size() - 1)];
}

struct Schedule {
  int pairEvery;     // frames between two falling cherries
  bool watermelons;  // two pineapples at frames 150 and 450
};

void RenderFrames(benchmark::State& state, Schedule schedule) {
  Log::SetLevel(LogLevel::Error);
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  const int pieces = static_cast<int>(state.range(0));
  std::string failure;
  std::unique_ptr<SettledField> field = SettledField::Make(pieces, failure);
  if (!field) {
    state.SkipWithError(failure.c_str());
    return;
  }
  Engine& engine = field->GetEngine();
  // The field settles in frames of many steps; played on, a frame is one step of 1/60 s.
  engine.TimeScale(1.0f / SettledField::kStepsPerFrame);
  std::unique_ptr<Window> window;
  try {
    window = std::make_unique<Window>();
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  FontLibrary::Shared().Check();
  FruitArt::Prepare();  // as the game does at start
  // Every picture the scene shows is painted and made a texture before the count starts.
  window->renderer->Draw(SceneRenderer::Build(engine));

  std::vector<double> frames;
  frames.reserve(kFrames);
  int frame = 0, merges = 0;
  field->Field().OnMerged.Add([&merges](int) { ++merges; });
  for (auto _ : state) {
    if (frame % schedule.pairEvery == 0) {
      const float y = std::min(field->PileTop() + 1.5f, PlayFieldLayout::kRedLineBottom - 0.3f);
      const float x = static_cast<float>((frame / schedule.pairEvery) % 5 - 2) * 0.5f;
      field->Spawn(1, {x, y, 0});
      field->Spawn(1, {x + 0.05f, y + 0.35f, 0});
    }
    if (schedule.watermelons && (frame == 150 || frame == 450)) {
      const float r = PlayFieldLayout::FruitRadius(10);
      const float y = field->PileTop() + r + 0.1f;
      field->Spawn(10, {-0.95f * r, y, 0});
      field->Spawn(10, {0.95f * r, y, 0});
    }
    engine.Frame();
    ++frame;
    const double t0 = ThreadCpuSeconds();
    window->renderer->Draw(SceneRenderer::Build(engine));
    window->renderer->Present();
    const double t1 = ThreadCpuSeconds();
    frames.push_back(t1 - t0);
    state.SetIterationTime(t1 - t0);
  }
  if (frames.empty()) return;
  state.counters["median_ms"] = Percentile(frames, 0.5) * 1e3;
  state.counters["p99_ms"] = Percentile(frames, 0.99) * 1e3;
  const auto slowest = std::max_element(frames.begin(), frames.end());
  state.counters["max_ms"] = *slowest * 1e3;
  state.counters["max_frame"] = static_cast<double>(slowest - frames.begin());
  state.counters["merges"] = merges;
  state.counters["pieces_end"] = field->Pieces();
  if (schedule.watermelons) state.counters["watermelons"] = field->Field().GetWatermelonCount();
}

void BM_RenderFrame(benchmark::State& state) {
  RenderFrames(state, {kPairEvery, false});
}

void BM_RenderFrameEffects(benchmark::State& state) {
  RenderFrames(state, {6, true});
}

BENCHMARK(BM_RenderFrame)
    ->Arg(30)
    ->Arg(100)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrameEffects)
    ->Arg(30)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
