// Two of a kind that touch should merge on the next physics step. This program plays whole bot
// games, headless as `zabo --headless --scene MainScene --autoplay --seed S` plays them (one game
// per seed, 60 frames a second), and after every frame looks at every pair of pieces of one kind
// whose shapes touch, timing how long each pair has touched without merging. It prints one line
// per game whose longest such pair lasted more than a second, then the tally:
//
//   games=N stuck_over_1s=G1 stuck_over_2s=G2 stuck_over_10s=G10 longest_s=T (seed S)
//
// where Gx counts the games that had a pair stuck longer than x seconds of game time.
//
// Run: build/release/bench/stuck_pairs [--games N] [--first SEED] [--jobs J]
// (defaults 1000 games from seed 1, as many worker processes as cores). The engine allows one
// instance per process, so the games are spread over child processes.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "helpers/TempFolder.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/system/PlatformServices.h"
#include "play/BreadController.h"
#include "play/MainManager.h"
#include "run/GameSetup.h"

namespace {

using namespace zabo;

constexpr float kGameFrame = 0.0166667f;      // as the command line's --dt 0.0166667
constexpr long long kMaxGameFrames = 216000;  // an hour of game time: a bot game never lasts so

struct GameResult {
  unsigned long long seed = 0;
  double longestStuck = 0;  // seconds of game time
  long long frames = 0;
  int score = 0;
  bool ended = false;
};

GameResult PlayOne(unsigned long long seed) {
  test::TempFolder folder;
  Engine engine(EngineConfig{seed, kGameFrame});
  PlatformOptions platform;
  platform.dataDir = folder.Path();
  platform.ads = "fill";
  platform.openBrowser = false;
  PlatformServices services(engine, platform);
  services.Install(engine.ProjectContainer());
  SetUpGame(engine, {true, 1});
  engine.LoadScene("MainScene");

  GameResult result;
  result.seed = seed;
  // Touching pairs of one kind by their master ids, with the game time they were first seen.
  std::map<std::pair<int, int>, double> touching, seen;
  const MainManager* field = nullptr;
  for (long long n = 0; n < kMaxGameFrames; ++n) {
    engine.Frame();
    result.frames = n + 1;
    if (!field) field = engine.FindObjectOfType<MainManager>();
    if (!field) continue;
    const double now = engine.GetTime().time;
    seen.clear();
    for (const BreadPiece& record : field->breadPieceList) {
      const BreadController* a = record.breadController.Get();
      const auto* body = a ? a->Object().GetComponent<PhysicsBody>() : nullptr;
      if (!body) continue;
      for (const PolygonCollider* other : body->TouchingColliders()) {
        const auto* b = other->Object().GetComponent<BreadController>();
        if (!b || b->GetIDNmber() <= 0 || b->GetRepublicNmber() != a->GetRepublicNmber()) continue;
        const std::pair key = std::minmax(a->GetIDNmber(), b->GetIDNmber());
        const auto before = touching.find(key);
        seen[key] = before == touching.end() ? now : before->second;
      }
    }
    touching.swap(seen);
    for (const auto& [key, since] : touching)
      result.longestStuck = std::max(result.longestStuck, now - since);
    if (field->GetGameState() == GameState::STOP) {
      result.ended = true;
      break;
    }
  }
  result.score = field ? field->GetScore() : 0;
  engine.Shutdown();
  return result;
}

unsigned long long Arg(int argc, char** argv, const char* name, unsigned long long fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return std::strtoull(argv[i + 1], nullptr, 10);
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  const unsigned long long games = Arg(argc, argv, "--games", 1000);
  const unsigned long long first = Arg(argc, argv, "--first", 1);
  const unsigned long long jobs =
      std::max(1ull, Arg(argc, argv, "--jobs", std::max(1u, std::thread::hardware_concurrency())));

  // Each worker takes every jobs-th seed and writes one binary record per game to its pipe.
  struct Worker {
    pid_t pid;
    int fd;
  };
  std::vector<Worker> workers;
  for (unsigned long long w = 0; w < std::min(jobs, games); ++w) {
    int fds[2];
    if (pipe(fds) != 0) return 1;
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
      close(fds[0]);
      Log::SetLevel(LogLevel::Error);
      for (unsigned long long g = w; g < games; g += jobs) {
        const GameResult r = PlayOne(first + g);
        if (write(fds[1], &r, sizeof r) != static_cast<ssize_t>(sizeof r)) _exit(1);
      }
      close(fds[1]);
      _exit(0);
    }
    close(fds[1]);
    workers.push_back({pid, fds[0]});
  }

  std::vector<GameResult> results;
  for (const Worker& w : workers) {
    GameResult r;
    while (read(w.fd, &r, sizeof r) == static_cast<ssize_t>(sizeof r)) results.push_back(r);
    close(w.fd);
    int status = 0;
    waitpid(w.pid, &status, 0);
  }
  std::sort(results.begin(), results.end(),
            [](const GameResult& a, const GameResult& b) { return a.seed < b.seed; });

  int over1 = 0, over2 = 0, over10 = 0, unfinished = 0;
  GameResult longest;
  for (const GameResult& r : results) {
    if (!r.ended) ++unfinished;
    over1 += r.longestStuck > 1;
    over2 += r.longestStuck > 2;
    over10 += r.longestStuck > 10;
    if (r.longestStuck > longest.longestStuck) longest = r;
    if (r.longestStuck > 1)
      std::printf("seed=%llu stuck_s=%.2f score=%d frames=%lld\n", r.seed, r.longestStuck, r.score,
                  r.frames);
  }
  std::printf(
      "games=%zu stuck_over_1s=%d stuck_over_2s=%d stuck_over_10s=%d longest_s=%.2f (seed %llu)"
      " unfinished=%d\n",
      results.size(), over1, over2, over10, longest.longestStuck, longest.seed, unfinished);
  return results.size() == games ? 0 : 1;
}
