#pragma once

// The real play scene ("MainScene") with N pieces of kinds 1 to 5 at rest in a box whose walls
// and zones are raised by kLift (a taller box of the same width), for the benchmarks.

#include <algorithm>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "app/ZaboProjectInstaller.h"
#include "helpers/SimulatedPlatform.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/PolygonCollider.h"
#include "play/BreadController.h"
#include "play/MainManager.h"
#include "play/PlayTags.h"
#include "scenes/MainSceneData.h"
#include "scenes/PlayFieldLayout.h"

namespace zabo::bench {

class SettledField {
 public:
  static constexpr float kStep = Time::kFixedStep;
  static constexpr int kStepsPerFrame = 16;  // the most one frame runs (a third of a second)
  static constexpr float kLift = 20;  // how much higher the walls and the zones are than in play
  static constexpr int kMaxKind = 5;
  static constexpr int kMaxSettleFrames = 1200;  // 384 s of game time: give up beyond that
  static constexpr int kRestFrames = 100;        // 32 s without a merge: settled enough

  SettledField(int pieces, unsigned fillSeed, float frameTime = kStep * kStepsPerFrame)
      : platform_(SimulatedAdNetwork::Options{AdFillMode::NoFill, 0.005, 2}),
        engine_(EngineConfig{7, frameTime}) {
    platform_.BindInto(engine_);
    engine_.AddProjectInstaller([](Container& c) { ZaboProjectInstaller().InstallBindings(c); });
    engine_.RegisterScene(MainSceneData());
    engine_.LoadScene("MainScene");
    engine_.Frame();
    field_ = engine_.FindObjectOfType<MainManager>();
    if (!field_) throw std::runtime_error("the play scene has no MainManager");
    RaiseTheBox();
    Fill(pieces, fillSeed);
  }

  // Now and then a rain of pieces piles up badly (the timing of the simulated ad network's
  // answers varies the run a little): another rain is tried before the run is given up, with
  // the reason in `failure`.
  static std::unique_ptr<SettledField> Make(int pieces, std::string& failure) {
    for (unsigned attempt = 0; attempt < 3; ++attempt) {
      try {
        return std::make_unique<SettledField>(pieces, 12345 + attempt);
      } catch (const std::exception& e) {
        failure = e.what();
      }
    }
    return nullptr;
  }

  Engine& GetEngine() { return engine_; }
  const MainManager& Field() const { return *field_; }
  MainManager& Field() { return *field_; }
  b2World& World() { return engine_.Physics().GetImpl().world; }
  int Pieces() const { return static_cast<int>(field_->breadPieceList.size()); }
  int AwakePieces() const {
    int n = 0;
    for (const BreadPiece& p : field_->breadPieceList)
      if (p.breadController)
        if (auto* body = p.breadController->Object().GetComponent<PhysicsBody>())
          n += body->Awake() ? 1 : 0;
    return n;
  }

  // Puts a piece into play as a drop or a merge does.
  void Spawn(int kind, Vec3 position) {
    SceneObject& copy = engine_.Instantiate(Template(kind), position);
    copy.GetComponent<BreadController>()->SetRepublicInit();
  }

  float PileTop() const {
    float top = L::kFloorTop;
    for (const BreadPiece& p : field_->breadPieceList)
      if (p.breadController)
        top = std::max(top, p.breadController->Object().Position().y +
                                L::FruitRadius(p.breadController->GetRepublicNmber()));
    return top;
  }

 private:
  using L = PlayFieldLayout;

  // The walls grow upwards by kLift (their colliders are rebuilt at the new scale) and the zones
  // move up by as much.
  void RaiseTheBox() {
    for (const char* name : {"Left Wall", "Right Wall"}) {
      SceneObject* wall = engine_.Find(name);
      auto* collider = wall ? wall->GetComponent<PolygonCollider>() : nullptr;
      if (!collider) throw std::runtime_error(std::string("no ") + name);
      const float height = L::kWallTop - L::kFloorTop + L::kWallThickness;
      const Vec3 p = wall->Position();
      wall->LocalScale({1, (height + kLift) / height, 1});
      wall->Position({p.x, p.y + kLift / 2, p.z});
      collider->Enabled(false);
      collider->Enabled(true);
    }
    for (const char* name : {PlayTags::kDeadLine, PlayTags::kRedLine}) {
      SceneObject* zone = engine_.Find(name);
      if (!zone) throw std::runtime_error(std::string("no ") + name);
      const Vec3 p = zone->Position();
      zone->Position({p.x, p.y + kLift, p.z});
    }
  }

  SceneObject& Template(int kind) {
    SceneObject* t = field_->republicControllerTemplates[0].Get();
    for (int k = 1; k < kind; ++k)
      t = t->GetComponent<BreadController>()->nextBreadController.Get();
    return *t;
  }

  // One row of pieces a frame, just above the pile, until N are in; then rest until everything
  // sleeps, and top up whatever merged away meanwhile.
  void Fill(int pieces, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> kindOf(1, kMaxKind);
    const float zoneBottom = L::kRedLineBottom + kLift;
    int sinceChange = 0;
    for (int frame = 0; frame < kMaxSettleFrames; ++frame) {
      const int missing = pieces - Pieces();
      if (missing > 0 && frame % 2 == 0) {
        float x = -L::kInnerHalfWidth + 0.05f;
        const float y = PileTop() + 0.8f;
        for (int placed = 0; placed < missing; ++placed) {
          const int kind = kindOf(rng);
          const float r = L::FruitRadius(kind);
          if (x + 2 * r > L::kInnerHalfWidth - 0.05f) break;
          Spawn(kind, {x + r, y + r, 0});
          x += 2 * r + 0.08f;
        }
      }
      engine_.Frame();
      if (field_->GetGameState() != GameState::MOVE || PileTop() > zoneBottom - 0.5f)
        throw std::runtime_error("the pile reached the warning zone: state " +
                                 std::string(ToString(field_->GetGameState())) + " top " +
                                 std::to_string(PileTop()) + " pieces " + std::to_string(Pieces()) +
                                 " frame " + std::to_string(frame));
      // Settled: all of them in, and no merge for a good while. A tall pile may keep some pieces
      // rocking for ever; the awake counters show how many.
      if (Pieces() != pieces) sinceChange = 0;
      if (Pieces() == pieces && (AwakePieces() == 0 || ++sinceChange > kRestFrames)) return;
    }
    throw std::runtime_error("the pile did not fill up");
  }

  test::SimulatedPlatform platform_;
  Engine engine_;
  MainManager* field_ = nullptr;
};

}  // namespace zabo::bench
