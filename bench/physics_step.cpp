// One physics step of a settled pile: 100 round bodies (16-vertex outlines, split into convex
// fixtures exactly as PolygonCollider splits them) at rest in an open box. The same world is
// stepped through the engine's bridge and by Box2D alone; the difference is what the bridge costs
// (pose sync both ways, contact bookkeeping, callback dispatch, the every-physics-step walk).
//
//   BM_RawBox2DStep          b2World::Step on its own
//   BM_BridgeStep            PhysicsWorld::Step + DispatchCallbacks, as the engine calls them
//   BM_EngineFixedSteps      whole engine frames of 16 fixed steps each (every-physics-step walk
//                            over all components, Step, dispatch), reported per step; the rest of
//                            the frame is spread over the 16
//   BM_EngineFrameNoStep     one engine frame at time scale 0, the part not spent on physics
//
// Run: build/release/bench/physics_step --benchmark_repetitions=20
//        --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
// and compare the "min" rows (per_step for the engine frames).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/ConvexSplit.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/PolygonCollider.h"

namespace {

using namespace zabo;

// The machine is shared: with repetitions, the fastest run is the least disturbed one.
double Fastest(const std::vector<double>& runs) {
  return runs.empty() ? 0 : *std::min_element(runs.begin(), runs.end());
}

constexpr int kBodies = 100;
constexpr float kRadius = 0.25f;
constexpr int kVertices = 16;
constexpr float kStep = 0.02f;
constexpr int kSettleSteps = 1500;  // 30 s: every body has come to rest and fallen asleep
constexpr int kStepsPerFrame = 16;  // the most one frame runs (a third of a second)

std::vector<Vec2> Round() {
  std::vector<Vec2> outline;
  for (int i = 0; i < kVertices; ++i) {
    const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kVertices;
    outline.push_back({kRadius * std::cos(a), kRadius * std::sin(a)});
  }
  return outline;
}

std::vector<Vec2> Box(float hw, float hh) {
  return {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
}

// The container: a floor and two walls, as (centre, outline).
struct Part {
  Vec2 at;
  std::vector<Vec2> outline;
};
std::vector<Part> Container() {
  return {{{0, -0.5f}, Box(3, 0.5f)}, {{-2.8f, 4}, Box(0.2f, 4)}, {{2.8f, 4}, Box(0.2f, 4)}};
}

// Ten rows of ten, every other row shifted, so that the pile settles rather than balancing.
Vec2 Spot(int i) {
  const int row = i / 10, column = i % 10;
  return {-2.3f + 0.51f * static_cast<float>(column) + (row % 2 ? 0.12f : 0.0f),
          0.4f + 0.55f * static_cast<float>(row)};
}

// ---------------------------------------------------------------------------------------------

struct RawWorld {
  b2World world{b2Vec2(0, -9.81f)};
  RawWorld() {
    const PolygonColliderDef settings;  // friction and restitution as the collider's default
    const PhysicsBodyDef bodySettings;
    auto addFixtures = [&](b2Body* body, const std::vector<Vec2>& outline, float density) {
      for (const auto& piece : SplitIntoConvexPieces(outline).pieces) {
        b2Vec2 points[b2_maxPolygonVertices];
        for (std::size_t i = 0; i < piece.size(); ++i) points[i].Set(piece[i].x, piece[i].y);
        b2PolygonShape shape;
        shape.Set(points, static_cast<int32>(piece.size()));
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = density;
        fixture.friction = settings.friction;
        fixture.restitution = settings.restitution;
        body->CreateFixture(&fixture);
      }
    };
    for (const Part& part : Container()) {
      b2BodyDef def;
      def.position.Set(part.at.x, part.at.y);
      addFixtures(world.CreateBody(&def), part.outline, 1);
    }
    const std::vector<Vec2> round = Round();
    for (int i = 0; i < kBodies; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(Spot(i).x, Spot(i).y);
      def.angularDamping = bodySettings.angularDamping;
      b2Body* body = world.CreateBody(&def);
      addFixtures(body, round, 1);
      b2MassData mass;  // the body's own mass, as PhysicsBody sets it
      body->GetMassData(&mass);
      const float c = b2Dot(mass.center, mass.center);
      mass.I = (mass.I - mass.mass * c) * (bodySettings.mass / mass.mass) + bodySettings.mass * c;
      mass.mass = bodySettings.mass;
      body->SetMassData(&mass);
    }
    for (int i = 0; i < kSettleSteps; ++i) world.Step(kStep, 8, 3);
  }
  int Awake() const {
    int n = 0;
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
      if (b->GetType() == b2_dynamicBody && b->IsAwake()) ++n;
    return n;
  }
};

// The same world made of scene objects and components on an engine.
struct BridgeWorld {
  std::unique_ptr<Engine> engine;
  explicit BridgeWorld(float frameTime) {
    engine = std::make_unique<Engine>(EngineConfig{1, frameTime});
    for (const Part& part : Container()) {
      SceneObject& o = engine->CreateObject("wall");
      o.Position({part.at.x, part.at.y, 0});
      o.AddComponent<PolygonCollider>(PolygonColliderDef{part.outline});
    }
    const PolygonColliderDef round{Round()};
    for (int i = 0; i < kBodies; ++i) {
      SceneObject& o = engine->CreateObject("piece");
      o.Tag("Republic");
      o.Position({Spot(i).x, Spot(i).y, 0});
      o.AddComponent<PhysicsBody>();
      o.AddComponent<PolygonCollider>(round);
    }
    for (int i = 0; i < kSettleSteps; ++i) {
      engine->Physics().Step(kStep);
      engine->Physics().DispatchCallbacks();
    }
    engine->Frame();  // first-frame moments, so that the engine walks every component
  }
  int Awake() const {
    int n = 0;
    for (PhysicsBody* b : engine->FindObjectsOfType<PhysicsBody>()) n += b->Awake() ? 1 : 0;
    return n;
  }
  int Contacts() const { return engine->Physics().GetImpl().world.GetContactCount(); }
};

void BM_RawBox2DStep(benchmark::State& state) {
  RawWorld raw;
  for (auto _ : state) raw.world.Step(kStep, 8, 3);
  state.counters["awake"] = raw.Awake();
  state.counters["contacts"] = raw.world.GetContactCount();
}
BENCHMARK(BM_RawBox2DStep)->ComputeStatistics("min", Fastest);

void BM_BridgeStep(benchmark::State& state) {
  BridgeWorld bridge(kStep);
  PhysicsWorld& physics = bridge.engine->Physics();
  for (auto _ : state) {
    physics.Step(kStep);
    physics.DispatchCallbacks();
  }
  state.counters["awake"] = bridge.Awake();
  state.counters["contacts"] = bridge.Contacts();
}
BENCHMARK(BM_BridgeStep)->ComputeStatistics("min", Fastest);

void BM_EngineFixedSteps(benchmark::State& state) {
  BridgeWorld bridge(kStep * kStepsPerFrame);
  for (auto _ : state) bridge.engine->Frame();
  state.counters["awake"] = bridge.Awake();
  state.counters["contacts"] = bridge.Contacts();
  state.counters["per_step"] = benchmark::Counter(
      kStepsPerFrame, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineFixedSteps)->ComputeStatistics("min", Fastest);

void BM_EngineFrameNoStep(benchmark::State& state) {
  BridgeWorld bridge(kStep);
  bridge.engine->TimeScale(0);
  for (auto _ : state) bridge.engine->Frame();
}
BENCHMARK(BM_EngineFrameNoStep)->ComputeStatistics("min", Fastest);

}  // namespace

BENCHMARK_MAIN();
