// The play field's cost, in two views.
//
//   BM_PlayFieldStep/N    one fixed step of the real play scene ("MainScene") with N pieces
//                         settled in the box, against Box2D alone stepping a copy of the same
//                         world. The engine's step is everything the frame loop does per fixed
//                         step: the every-physics-step walk over all components (the merge pass
//                         among them), PhysicsWorld::Step (pose sync both ways around
//                         b2World::Step) and the callback dispatch. It is measured as a frame of
//                         16 fixed steps minus a frame at time scale 0, divided by 16; the raw
//                         world takes 16 b2World::Step calls in the same iteration, so both see
//                         the same machine.
//                           field_us           the engine's step
//                           box2d_us           b2World::Step inside it, timed in place
//                           ratio              field_us / box2d_us: what the engine adds to
//                                              Box2D stepping the very same bodies and contacts
//                           raw_us, ratio_copy the copy's step, and field_us / raw_us. The copy
//                                              starts with tight broad-phase boxes where the
//                                              field's still carry the margins of the pieces'
//                                              fall, so Box2D itself has more pairs to test in
//                                              the field: this ratio includes that difference.
//                           frame_us           the 16-step frame / 16, the frame's own work
//                           included bodies, touching contacts   of each world (they must
//                           agree), awake bodies
//   BM_AutoplayGame       a whole headless game played by the autoplay bot at 60 frames a second,
//                         set up as `zabo --headless --scene MainScene --autoplay` sets it up
//                         (no presentation: no window, no drawing).
//                           sim_per_wall       simulated game seconds per wall-clock second
//                           outside_box2d      share of the wall-clock time not spent in
//                                              b2World::Step
//
// The pieces are of kinds 1 to 5, the kinds the game deals, raining into the box a row at a time
// until N of them lie in it at rest; the few merges that happen on the way are topped up. The real
// box holds about 30 such pieces below its warning zone, so the walls and the zones are raised by
// kLift for every N (a taller box of the same width; the floor, the walls' thickness and
// everything else stay as the scene builds them).
//
// Run: build/release/bench/play_field --benchmark_repetitions=10
//        --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
// and read the median rows.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "SettledField.h"
#include "app/ZaboProjectInstaller.h"
#include "helpers/SimulatedPlatform.h"
#include "helpers/TempFolder.h"
#include "platform/Log.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/storage/SaveFile.h"
#include "platform/system/PlatformServices.h"
#include "play/BreadController.h"
#include "play/MainManager.h"
#include "play/PlayTags.h"
#include "run/GameSetup.h"
#include "scenes/MainSceneData.h"
#include "scenes/PlayFieldLayout.h"

namespace {

using namespace zabo;
using Clock = std::chrono::steady_clock;

using bench::SettledField;
constexpr float kStep = SettledField::kStep;
constexpr int kStepsPerFrame = SettledField::kStepsPerFrame;

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// Box2D alone, holding a copy of another world: every body with its type, pose, velocities,
// damping, sleep state and mass data, every fixture with its shape, material, filter and sensor
// flag, in the same order.
struct RawWorld {
  b2World world;
  int velocityIterations, positionIterations;

  RawWorld(const b2World& from, int velocity, int position)
      : world(from.GetGravity()), velocityIterations(velocity), positionIterations(position) {
    std::vector<const b2Body*> bodies;
    for (const b2Body* b = from.GetBodyList(); b; b = b->GetNext()) bodies.push_back(b);
    // Box2D puts new bodies and fixtures at the front of its lists: create them last to first.
    for (auto it = bodies.rbegin(); it != bodies.rend(); ++it) {
      const b2Body& b = **it;
      b2BodyDef def;
      def.type = b.GetType();
      def.position = b.GetPosition();
      def.angle = b.GetAngle();
      def.linearVelocity = b.GetLinearVelocity();
      def.angularVelocity = b.GetAngularVelocity();
      def.linearDamping = b.GetLinearDamping();
      def.angularDamping = b.GetAngularDamping();
      def.allowSleep = b.IsSleepingAllowed();
      def.awake = b.IsAwake();
      def.fixedRotation = b.IsFixedRotation();
      def.bullet = b.IsBullet();
      def.enabled = b.IsEnabled();
      def.gravityScale = b.GetGravityScale();
      b2Body* copy = world.CreateBody(&def);
      std::vector<const b2Fixture*> fixtures;
      for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
      for (auto f = fixtures.rbegin(); f != fixtures.rend(); ++f) {
        b2FixtureDef fd;
        fd.shape = (*f)->GetShape();
        fd.friction = (*f)->GetFriction();
        fd.restitution = (*f)->GetRestitution();
        fd.restitutionThreshold = (*f)->GetRestitutionThreshold();
        fd.density = (*f)->GetDensity();
        fd.isSensor = (*f)->IsSensor();
        fd.filter = (*f)->GetFilterData();
        copy->CreateFixture(&fd);
      }
      if (b.GetType() == b2_dynamicBody) {
        b2MassData mass;
        b.GetMassData(&mass);
        copy->SetMassData(&mass);
      }
    }
  }
  void Step() { world.Step(kStep, velocityIterations, positionIterations); }
  int Awake() const {
    int n = 0;
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
      if (b->GetType() == b2_dynamicBody && b->IsAwake()) ++n;
    return n;
  }
};

// Contacts whose shapes touch. Box2D also keeps a contact for every pair whose enlarged boxes
// overlap, and how far those boxes reach depends on each body's history, so only the touching
// ones can be compared between a world and its fresh copy.
int TouchingContacts(const b2World& world) {
  int n = 0;
  for (const b2Contact* c = world.GetContactList(); c; c = c->GetNext()) n += c->IsTouching();
  return n;
}

void WakeAll(b2World& world) {
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
    if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

int AwakeDynamic(const b2World& world) {
  int n = 0;
  for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
    if (b->GetType() == b2_dynamicBody && b->IsAwake()) ++n;
  return n;
}

void BM_PlayFieldStep(benchmark::State& state) {
  Log::SetLevel(LogLevel::Error);
  const int pieces = static_cast<int>(state.range(0));
  std::string failure;
  std::unique_ptr<SettledField> field = SettledField::Make(pieces, failure);
  if (!field) {
    state.SkipWithError(failure.c_str());
    return;
  }
  Engine& engine = field->GetEngine();
  PhysicsWorld& physics = engine.Physics();
  auto copy = [&] {
    return std::make_unique<RawWorld>(field->World(), physics.VelocityIterations(),
                                      physics.PositionIterations());
  };
  // The field, woken, runs a while first: a merge that waking brings about happens now.
  WakeAll(field->World());
  for (int i = 0; i < 4; ++i) engine.Frame();
  // The field's broad-phase boxes still carry the margins of the pieces' fall, which a fresh
  // copy's do not: rebuilt here, they leave Box2D the same pairs to test in both worlds.
  for (b2Body* b = field->World().GetBodyList(); b; b = b->GetNext()) {
    b->SetEnabled(false);
    b->SetEnabled(true);
  }
  engine.Frame();  // finds the contacts again
  std::unique_ptr<RawWorld> rawCopy = copy();
  RawWorld* rawWorld = rawCopy.get();
  // The copy finds its contacts in its first awake steps.
  WakeAll(rawWorld->world);
  for (int i = 0; i < 4 * kStepsPerFrame; ++i) rawWorld->Step();
  const int touching = TouchingContacts(field->World()),
            rawTouching = TouchingContacts(rawWorld->world);
  // The two piles drift apart a little once they move on their own; a copy that lost a third of
  // the contacts would be no copy at all.
  if (rawWorld->world.GetBodyCount() != field->World().GetBodyCount() ||
      std::abs(touching - rawTouching) > touching / 3 + 2) {
    const std::string why = "the copy of the world differs from the play field's: bodies " +
                            std::to_string(rawWorld->world.GetBodyCount()) + "/" +
                            std::to_string(field->World().GetBodyCount()) + ", touching " +
                            std::to_string(rawTouching) + "/" + std::to_string(touching);
    state.SkipWithError(why.c_str());
    return;
  }

  double fieldSeconds = 0, frameSeconds = 0, rawSeconds = 0;
  int merges = 0;
  physics.MeasureSolverTime(true);
  const auto solverBefore = physics.SolverNanoseconds();
  for (auto _ : state) {
    // Every piece is solved in every step, in both worlds: a pile that had gone to sleep would
    // leave Box2D nothing to do and measure only the frame's fixed cost. Woken at rest, the
    // pieces stay where they lie (and so merge no further), and a frame is shorter than the
    // time a body takes to fall asleep again.
    WakeAll(field->World());
    WakeAll(rawWorld->world);
    engine.TimeScale(1);
    const auto t0 = Clock::now();
    engine.Frame();  // kStepsPerFrame fixed steps
    const auto t1 = Clock::now();
    engine.TimeScale(0);
    engine.Frame();  // the same frame without a step
    const auto t2 = Clock::now();
    for (int i = 0; i < kStepsPerFrame; ++i) rawWorld->Step();
    const auto t3 = Clock::now();
    // A pile of awake pieces now and then lets two of a kind meet, and the field merges them:
    // the copy follows with a new copy, so that both step the same bodies again.
    if (rawWorld->world.GetBodyCount() != field->World().GetBodyCount()) {
      rawCopy = copy();
      rawWorld = rawCopy.get();
      ++merges;
    }
    const double steps = Seconds(t1 - t0) - Seconds(t2 - t1);
    fieldSeconds += steps;
    frameSeconds += Seconds(t1 - t0);
    rawSeconds += Seconds(t3 - t2);
    state.SetIterationTime(steps / kStepsPerFrame);
  }
  engine.TimeScale(1);
  const double n = static_cast<double>(state.iterations()) * kStepsPerFrame;
  state.counters["field_us"] = fieldSeconds / n * 1e6;
  state.counters["raw_us"] = rawSeconds / n * 1e6;
  const double solverSeconds =
      static_cast<double>(physics.SolverNanoseconds() - solverBefore) * 1e-9;
  state.counters["box2d_us"] = solverSeconds / n * 1e6;
  state.counters["ratio"] = fieldSeconds / solverSeconds;
  state.counters["ratio_copy"] = fieldSeconds / rawSeconds;
  state.counters["frame_us"] = frameSeconds / n * 1e6;
  state.counters["pieces"] = field->Pieces();
  state.counters["merges"] = merges;
  state.counters["bodies"] = field->World().GetBodyCount();
  state.counters["raw_bodies"] = rawWorld->world.GetBodyCount();
  state.counters["touching"] = TouchingContacts(field->World());
  state.counters["raw_touching"] = TouchingContacts(rawWorld->world);
  state.counters["awake"] = AwakeDynamic(field->World());
  state.counters["raw_awake"] = rawWorld->Awake();
}
// A fixed number of frames, 51 s of game time: the pile loses a piece to a merge now and then.
BENCHMARK(BM_PlayFieldStep)
    ->Arg(30)
    ->Arg(60)
    ->Arg(100)
    ->Iterations(160)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------------------------
// A headless game
// ---------------------------------------------------------------------------------------------

constexpr float kGameFrame = 0.0166667f;  // as the command line's --dt 0.0166667
constexpr long long kMaxGameFrames = 72000;

// The run as `zabo --headless --scene MainScene --autoplay` sets it up.
struct HeadlessRun {
  explicit HeadlessRun(const std::filesystem::path& dataDir)
      : engine(EngineConfig{1, kGameFrame}), services(engine, Options(dataDir)) {
    services.Install(engine.ProjectContainer());
    SetUpGame(engine, {true, 1});
    engine.LoadScene("MainScene");
  }
  static PlatformOptions Options(const std::filesystem::path& dataDir) {
    PlatformOptions platform;
    platform.dataDir = dataDir;
    platform.ads = "fill";
    platform.openBrowser = false;
    return platform;
  }
  Engine engine;
  PlatformServices services;
};

void BM_AutoplayGame(benchmark::State& state) {
  Log::SetLevel(LogLevel::Error);
  {
    // The generated music and art are made once per process, by the first scene that asks for
    // them; a player pays for that once, not with every game.
    test::TempFolder folder;
    HeadlessRun warmUp(folder.Path());
    warmUp.engine.Frame();
    warmUp.engine.Shutdown();
  }
  double wall = 0, box2d = 0, simulated = 0;
  long long frames = 0;
  int score = 0, bodies = 0;
  for (auto _ : state) {
    test::TempFolder folder;
    HeadlessRun run(folder.Path());
    Engine& engine = run.engine;
    engine.Physics().MeasureSolverTime(true);

    const MainManager* field = nullptr;
    const auto start = Clock::now();
    long long n = 0;
    for (; n < kMaxGameFrames; ++n) {
      engine.Frame();
      if (!field) field = engine.FindObjectOfType<MainManager>();
      if (field && field->GetGameState() == GameState::STOP) break;
      bodies = std::max(bodies, engine.Physics().BodyCount());
    }
    const double seconds = Seconds(Clock::now() - start);
    if (!field || field->GetGameState() != GameState::STOP) {
      state.SkipWithError("the game did not end");
      return;
    }
    state.SetIterationTime(seconds);
    wall += seconds;
    box2d += static_cast<double>(engine.Physics().SolverNanoseconds()) * 1e-9;
    simulated += engine.GetTime().time;
    frames += n + 1;
    score = field->GetScore();
    engine.Shutdown();
  }
  state.counters["sim_per_wall"] = simulated / wall;
  state.counters["outside_box2d"] = 1 - box2d / wall;
  state.counters["box2d_ms"] = box2d * 1e3 / static_cast<double>(state.iterations());
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["game_s"] = simulated / static_cast<double>(state.iterations());
  state.counters["score"] = score;
  state.counters["max_bodies"] = bodies;
}
BENCHMARK(BM_AutoplayGame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
