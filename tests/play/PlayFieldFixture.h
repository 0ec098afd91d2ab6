#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "app/ZaboProjectInstaller.h"
#include "helpers/SimulatedPlatform.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/storage/SaveFile.h"
#include "play/BreadController.h"
#include "play/MainManager.h"
#include "play/PlayView.h"
#include "scenes/MainSceneData.h"

namespace zabo::test {

// The real play scene on a headless engine: one physics step per frame, a seeded generator, a
// save file in a temporary folder and a scripted pointer.
class PlayFieldTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;

  PlayFieldTest()
      : platform_(SimulatedAdNetwork::Options{AdFillMode::Fill, 0.005, 2}),
        engine_(EngineConfig{7, kFrame}) {
    platform_.BindInto(engine_);
    engine_.AddProjectInstaller([](Container& c) { ZaboProjectInstaller().InstallBindings(c); });
    engine_.RegisterScene(MainSceneData());
    engine_.LoadScene("MainScene");
    engine_.Frame();
    field_ = engine_.FindObjectOfType<MainManager>();
  }

  MainManager& Field() { return *field_; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Frame();
  }
  // Moves the pointer to world x at the hold height, and lets go there in the same frame.
  void ReleaseAt(float worldX) {
    const Vec2 p = PlayView::WorldToPointer(engine_, {worldX, MainManager::kHoldHeight, 0});
    engine_.GetInput().QueueMove(p);
    engine_.GetInput().QueueRelease(p);
    engine_.Frame();
  }
  void PointAt(float worldX) {
    engine_.GetInput().QueueMove(
        PlayView::WorldToPointer(engine_, {worldX, MainManager::kHoldHeight, 0}));
    engine_.Frame();
  }
  // The template of any kind, following the next-kind links from the dealt ones.
  SceneObject& Template(int kind) {
    SceneObject* t = Field().republicControllerTemplates[0].Get();
    for (int k = 1; k < kind; ++k)
      t = t->GetComponent<BreadController>()->nextBreadController.Get();
    return *t;
  }
  // A piece put into play at `position`, as a drop or a merge does.
  BreadController& Spawn(int kind, Vec3 position) {
    SceneObject& copy = engine_.Instantiate(Template(kind), position);
    auto* piece = copy.GetComponent<BreadController>();
    piece->SetRepublicInit();
    return *piece;
  }
  int PiecesOfKind(int kind) const {
    int n = 0;
    for (const BreadPiece& p : field_->breadPieceList)
      if (p.breadController && p.breadController->GetRepublicNmber() == kind) ++n;
    return n;
  }

  // Frames, with a little real time for the simulated network's worker, until `done` holds.
  template <class F>
  bool FramesUntil(F&& done, int limit = 400) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      engine_.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  void Reload() {
    engine_.LoadScene("MainScene");
    engine_.Frame();
    field_ = engine_.FindObjectOfType<MainManager>();
  }

  SimulatedPlatform platform_;
  std::shared_ptr<SaveFile>& save_ = platform_.save;
  std::shared_ptr<SimulatedAdNetwork>& ads_ = platform_.ads;
  Engine engine_;
  MainManager* field_ = nullptr;
};

}  // namespace zabo::test
