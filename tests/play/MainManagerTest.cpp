#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "app/GameConstants.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/CanvasShape.h"
#include "play/NextBreadPresenter.h"
#include "play/PlayFieldFixture.h"
#include "play/RecordManager.h"
#include "result/GameFinishPresenter.h"
#include "scenes/PlayFieldLayout.h"

namespace zabo::test {
namespace {

using MainManagerTest = PlayFieldTest;
using L = PlayFieldLayout;

TEST_F(MainManagerTest, StartDealsTwoPiecesAndPreviewsTheSecond) {
  MainManager& f = Field();
  ASSERT_TRUE(f.nowBreadController && f.nextBreadController);
  EXPECT_NE(f.nowBreadController.Get(), f.nextBreadController.Get());
  EXPECT_EQ(f.nextBreadController->GetRepublicNmber(), f.nextRepublic + 1);
  EXPECT_EQ(f._nextBreadPresenter->ShownImageNo(), f.nextRepublic + 1);
  EXPECT_FALSE(f.ExistsBread());  // neither the held nor the next piece is in play
  EXPECT_EQ(f.GetGameState(), GameState::MOVE);
  EXPECT_EQ(f.GetScore(), 0);
  EXPECT_EQ(engine_.TimeScale(), 1);
}

TEST_F(MainManagerTest, HeldPieceStaysInsideTheGlassAndAReleaseBeyondItDropsAtTheWall) {
  // Where the held piece hangs: at the pointer (side 0), or against the wall on that side. A
  // release beside the glass drops there too: the thumb need not find the glass.
  struct Case {
    float pointerX;
    int side;
  };
  for (const Case c : {Case{0.5f, 0}, Case{1.85f, 1}, Case{-1.85f, -1}, Case{1.9001f, 1},
                       Case{-1.9001f, -1}, Case{3.0f, 1}}) {
    SCOPED_TRACE(c.pointerX);
    Reload();
    BreadController* held = Field().nowBreadController.Get();
    const float limit = Field().nowBreadAutoLimit;
    // Against a wall it stops just clear of the wood.
    EXPECT_NEAR(limit + held->HalfWidth() + MainManager::kWallClearance, L::kInnerHalfWidth, 1e-4);
    EXPECT_LE(limit, Field().nowBreadAutoBaseLimit);
    ReleaseAt(c.pointerX);
    EXPECT_NEAR(held->Object().Position().x, c.side == 0 ? c.pointerX : c.side * limit, 1e-4);
    EXPECT_EQ(Field().GetGameState(), GameState::DROP);
    EXPECT_TRUE(Field().ExistsBread());
  }
}

TEST_F(MainManagerTest, FruitsReleasedAtEitherEndFallStraightOntoTheFloor) {
  // A fruit of each kind is taken in hand the way the game does it, pushed past the end of its
  // path and let go there. A fruit that grazes the wall's top on the way down is kicked inward
  // and set spinning; one that clears it lands on the floor where it was held.
  for (int kind = 1; kind <= 11; ++kind)
    for (const float side : {-1.0f, 1.0f}) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " side " << side);
      Reload();
      ReleaseAt(0);
      Field().DeleteRandomBread();  // the first drop, out of the way
      engine_.Destroy(Field().nextBreadController->Object());
      SceneObject& next = engine_.Instantiate(Template(kind), MainManager::kNextPosition);
      Field().nextBreadController = Ref<BreadController>(next.GetComponent<BreadController>());
      ASSERT_TRUE(FramesUntil([&] { return Field().GetGameState() == GameState::MOVE; }));
      BreadController& held = *Field().nowBreadController;
      ASSERT_EQ(held.GetRepublicNmber(), kind);
      PointAt(side * 3);
      ReleaseAt(side * 1.89f);
      ASSERT_EQ(Field().GetGameState(), GameState::DROP);
      const float heldX = side * Field().nowBreadAutoLimit;
      EXPECT_LE(Field().nowBreadAutoLimit + held.HalfWidth(), L::kInnerHalfWidth);

      const auto& body = *held.Object().GetComponent<PhysicsBody>();
      float drift = 0, turn = 0;
      std::string firstTouched;
      for (int step = 0; step < 200 && firstTouched.empty(); ++step) {
        drift = std::max(drift, std::abs(held.Object().Position().x - heldX));
        turn = std::max(turn, std::abs(held.Object().Rotation()));
        engine_.Frame();
        for (PolygonCollider* other : body.TouchingColliders())
          firstTouched = other->Object().Tag();
      }
      EXPECT_EQ(firstTouched, "Floor");
      EXPECT_LT(drift, 0.01f);
      EXPECT_LT(turn, 0.01f);  // degrees
    }
}

TEST_F(MainManagerTest, EveryTapOverTheGlassDrops) {
  // Ten taps evenly spaced across the glass of the 1080 x 1920 canvas, the outermost three
  // pixels inside the walls, each once a piece is in hand again.
  const Camera& camera = *Camera::Main();
  const float y = (L::kWallTop + L::kFloorTop) / 2;
  const float left = camera.WorldToScreen({-L::kInnerHalfWidth, y, 0}).x + 3;
  const float right = camera.WorldToScreen({L::kInnerHalfWidth, y, 0}).x - 3;
  // The glass takes nearly the whole width, so that a tap near a phone's edge still drops, and
  // two watermelons fit in it side by side.
  ASSERT_GE(right - left + 6, 1080 * 0.85f);
  const float melon = 2 * Template(11).GetComponent<BreadController>()->HalfWidth();
  EXPECT_GE(melon, 0.5f * 2 * L::kInnerHalfWidth);
  EXPECT_LE(melon, 0.67f * 2 * L::kInnerHalfWidth);
  int drops = 0;
  Field().OnDropped.Add([&] { ++drops; });
  for (int i = 0; i < 10; ++i) {
    const Vec2 tap{left + (right - left) * static_cast<float>(i) / 9,
                   camera.WorldToScreen({0, y, 0}).y};
    engine_.GetInput().QueueMove(tap);
    engine_.GetInput().QueueRelease(tap);
    Frames(1 + 55);  // the tap, and the second until the next piece is in hand
  }
  EXPECT_EQ(drops, 10);
}

TEST_F(MainManagerTest, AReleaseAnywhereAcrossAWideScreenDropsAtTheGlassWall) {
  struct PortraitAgain {
    ~PortraitAgain() { CanvasShape::Reset(); }
  } portraitAgain;
  CanvasShape::UseScreen({768, 1024});  // a tablet: the canvas is 1440 wide, the glass 935
  const Camera& camera = *Camera::Main();
  const float y = camera.WorldToScreen({0, MainManager::kHoldHeight, 0}).y;
  int drops = 0;
  Field().OnDropped.Add([&] { ++drops; });
  for (const float x : {5.0f, CanvasShape::Size().x - 5}) {
    SCOPED_TRACE(x);
    ASSERT_LT(std::abs(camera.ScreenToWorld({x, y}).x), 2 * L::kInnerHalfWidth);
    ASSERT_GT(std::abs(camera.ScreenToWorld({x, y}).x), L::kInnerHalfWidth);
    BreadController* piece = Field().nowBreadController.Get();
    engine_.GetInput().QueueMove({x, y});
    engine_.GetInput().QueueRelease({x, y});
    Frames(1);
    const float at = piece->Object().Position().x;
    EXPECT_LT(std::abs(at), L::kInnerHalfWidth - piece->HalfWidth() + 0.01f);
    EXPECT_GT(std::abs(at), L::kInnerHalfWidth - piece->HalfWidth() - 0.1f);
    EXPECT_EQ(at > 0, x > CanvasShape::Size().x / 2);
    Frames(55);
  }
  EXPECT_EQ(drops, 2);
}

TEST_F(MainManagerTest, NextPieceComesToHandAfterOneSecondOfScaledTime) {
  BreadController* first = Field().nowBreadController.Get();
  BreadController* second = Field().nextBreadController.Get();
  ReleaseAt(0);
  EXPECT_EQ(Field().breadPieceList.size(), 1u);
  EXPECT_EQ(first->GetIDNmber(), 1);

  ReleaseAt(0.3f);  // within the window: ignored
  EXPECT_EQ(Field().breadPieceList.size(), 1u);

  engine_.TimeScale(0);  // frozen time does not count
  Frames(100);
  EXPECT_EQ(Field().GetGameState(), GameState::DROP);
  engine_.TimeScale(1);
  int steps = 1;  // the frame of the ignored release counted already
  while (Field().GetGameState() == GameState::DROP && steps < 200) {
    engine_.Frame();
    ++steps;
  }
  // Fifty frames of 0.02 s make the second, give or take the last bit of a float sum.
  EXPECT_GE(steps, 50);
  EXPECT_LE(steps, 51);
  EXPECT_EQ(Field().nowBreadController.Get(), second);
  ReleaseAt(-1);
  EXPECT_EQ(second->GetIDNmber(), 2);
}

TEST_F(MainManagerTest, ChangeNextGivesAnotherKindAndKeepsTheHeldPiece) {
  for (int round = 0; round < 20; ++round) {
    BreadController* held = Field().nowBreadController.Get();
    const int before = Field().nextRepublic;
    Field().CreateNextBreadWithItem();
    EXPECT_NE(Field().nextRepublic, before);
    EXPECT_EQ(Field().nowBreadController.Get(), held);
    EXPECT_EQ(Field()._nextBreadPresenter->ShownImageNo(), Field().nextRepublic + 1);
    engine_.Frame();
    int waiting = 0;  // pieces that are neither in play nor in hand
    for (BreadController* c : engine_.FindObjectsOfType<BreadController>())
      if (c != held && c->GetIDNmber() == 0) ++waiting;
    EXPECT_EQ(waiting, 1);
  }
}

TEST_F(MainManagerTest, DealtKindsAreTheFiveSmallest) {
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) {
    Field().CreateNextBread();
    seen.insert(Field().nextBreadController->GetRepublicNmber());
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(MainManagerTest, GameOverFreezesTimeAndRaisesTheRecordInMemory) {
  RecordManager::record = 0;
  Field().AddScore(42);
  Field().SetGameState(GameState::GAMEOVER);
  engine_.Frame();
  EXPECT_EQ(Field().GetGameState(), GameState::STOP);
  EXPECT_EQ(engine_.TimeScale(), 0);
  EXPECT_EQ(RecordManager::record, 42);
  EXPECT_EQ(save_->Load<int>("StageScoreKey0-item", 0), 0);  // the result screen stores it
}

TEST_F(MainManagerTest, GameOverDuringDropTakesNoNewPiece) {
  ReleaseAt(0);
  BreadController* next = Field().nextBreadController.Get();
  Field().SetGameState(GameState::GAMEOVER);
  Frames(80);
  EXPECT_EQ(Field().GetGameState(), GameState::STOP);
  EXPECT_EQ(Field().nextBreadController.Get(), next);
  EXPECT_NE(Field().nowBreadController.Get(), next);
}

}  // namespace
}  // namespace zabo::test
