#include <gtest/gtest.h>

#include "play/PlayFieldFixture.h"
#include "play/PlayTags.h"
#include "scenes/PlayFieldLayout.h"

namespace zabo::test {
namespace {

using L = PlayFieldLayout;

class PiecesTest : public PlayFieldTest {
 protected:
  // Two pieces of a kind side by side on the floor, just touching (by their width: some kinds
  // are wider than tall, others taller than wide).
  std::pair<BreadController*, BreadController*> Pair(int kind, float centreX = 0) {
    const float half = Template(kind).GetComponent<BreadController>()->HalfWidth();
    const float y = L::kFloorTop + L::FruitRadius(kind) + 0.01f;
    BreadController& a = Spawn(kind, {centreX - half * 0.98f, y, 0});
    BreadController& b = Spawn(kind, {centreX + half * 0.98f, y, 0});
    return {&a, &b};
  }
};

TEST_F(PiecesTest, TwoSmallestMergeIntoTheNextKindAtTheirMidpoint) {
  Pair(1);
  Frames(3);
  EXPECT_EQ(PiecesOfKind(1), 0);
  ASSERT_EQ(PiecesOfKind(2), 1);
  EXPECT_EQ(Field().GetScore(), 1);
  const BreadPiece& made = Field().breadPieceList.back();
  EXPECT_EQ(made.masterIDNumber, 3);  // the next id in turn
  EXPECT_NEAR(made.breadController->Object().Position().x, 0, 0.05);
  EXPECT_EQ(Field().GetWatermelonCount(), 0);
}

TEST_F(PiecesTest, KindTenMakesAWatermelonAndTwoWatermelonsVanish) {
  Pair(10);
  Frames(3);
  EXPECT_EQ(PiecesOfKind(11), 1);
  EXPECT_EQ(Field().GetScore(), 55);
  EXPECT_EQ(Field().GetWatermelonCount(), 1);

  for (auto& p : Field().breadPieceList) engine_.Destroy(p.breadController->Object());
  Field().breadPieceList.clear();
  engine_.Frame();
  Pair(11);
  Frames(3);
  EXPECT_TRUE(Field().breadPieceList.empty());
  EXPECT_EQ(Field().GetScore(), 55 + 66);
  EXPECT_EQ(Field().GetWatermelonCount(), 1);
}

TEST_F(PiecesTest, DifferentKindsNeverMerge) {
  const float y = L::kFloorTop + 0.3f;
  Spawn(1, {-0.2f, y, 0});
  Spawn(2, {0.22f, y, 0});
  Frames(150);
  EXPECT_EQ(Field().breadPieceList.size(), 2u);
  EXPECT_EQ(Field().GetScore(), 0);
}

TEST_F(PiecesTest, NoPieceMergesTwiceInOnePass) {
  // Pieces 1 and 2 claim each other, and 3 claims 1 as well: 1 and 2 merge, and 3 finds its
  // partner already merged in this pass, so it stays and its record is cleared.
  engine_.Physics().Gravity({0, 0});
  BreadController& a = Spawn(3, {-1.5f, 0, 0});
  BreadController& b = Spawn(3, {0, 0, 0});
  BreadController& c = Spawn(3, {1.5f, 0, 0});
  Field().SetHitBreadIDNumber(a.GetIDNmber(), b.GetIDNmber());
  Field().SetHitBreadIDNumber(b.GetIDNmber(), a.GetIDNmber());
  Field().SetHitBreadIDNumber(c.GetIDNmber(), a.GetIDNmber());
  Field().UpdateMergeAllPieces();
  EXPECT_EQ(PiecesOfKind(4), 1);
  ASSERT_EQ(PiecesOfKind(3), 1);
  EXPECT_EQ(Field().breadPieceList.front().breadController.Get(), &c);
  EXPECT_EQ(Field().breadPieceList.front().hitRepublicIDNumber, -1);
  EXPECT_EQ(Field().GetScore(), 6);
}

TEST_F(PiecesTest, ClaimsOnPiecesThatMergedElsewhereDoNotKeepTwinsApart) {
  // A once claimed E and B once claimed C; C and E then merge with each other, and only after
  // that do A and B touch. Neither old claim may stand in the way of A and B merging.
  const float r = L::FruitRadius(1), y = L::kFloorTop + r + 0.01f;
  BreadController& c = Spawn(1, {-L::kInnerHalfWidth + r + 0.05f, y, 0});
  BreadController& e = Spawn(1, {-L::kInnerHalfWidth + 4 * r, y, 0});
  auto [a, b] = Pair(1, 0.6f);
  auto claim = [&](BreadController& from, const BreadController& to) {
    from.hitRepublicIDNumber = to.GetIDNmber();
    Field().SetHitBreadIDNumber(from.GetIDNmber(), to.GetIDNmber());
  };
  claim(c, e);
  claim(e, c);
  claim(*a, e);
  claim(*b, c);
  Frames(4);
  EXPECT_EQ(PiecesOfKind(1), 0);
  EXPECT_EQ(PiecesOfKind(2), 2);
  EXPECT_EQ(Field().GetScore(), 2);
}

TEST_F(PiecesTest, TwinsWhoseFirstTouchCameToNothingMergeWhileTheyTouch) {
  // The claims of a first touch can come to nothing (each partner was busy with a third piece
  // at that moment); here the first touch simply goes unheard.
  auto [a, b] = Pair(1);
  a->Enabled(false);
  b->Enabled(false);
  Frames(3);
  ASSERT_EQ(PiecesOfKind(1), 2);
  a->Enabled(true);
  b->Enabled(true);
  Frames(3);
  EXPECT_EQ(PiecesOfKind(1), 0);
  EXPECT_EQ(PiecesOfKind(2), 1);
}

TEST_F(PiecesTest, ExplosionPushScalesWithDistanceFromTheOrigin) {
  engine_.Physics().Gravity({0, 0});
  const Vec3 origin{0, 0, 0};
  struct Case {
    float distance;
    float impulse;
  };
  for (const Case c : {Case{0.5f, 337.5f}, Case{1.0f, 225.0f}, Case{2.0f, 0}, Case{2.5f, 0}}) {
    SCOPED_TRACE(c.distance);
    BreadController& piece = Spawn(2, {c.distance, 0, 0});
    auto* body = piece.Object().GetComponent<PhysicsBody>();
    piece.AddExplosionForce2D(origin, 450, 2);
    EXPECT_NEAR(body->Velocity().x, c.impulse / body->Mass(), 1e-4);
    EXPECT_NEAR(body->Velocity().y, 0, 1e-5);
    engine_.Destroy(piece.Object());
    Field().breadPieceList.clear();
    engine_.Frame();
  }
}

TEST_F(PiecesTest, PiecesInPlayWeighTenTimesTheirTemplate) {
  const float templateMass = Template(4).GetComponent<PhysicsBody>()->Mass();
  BreadController& piece = Spawn(4, {0, 0, 0});
  EXPECT_FLOAT_EQ(piece.Object().GetComponent<PhysicsBody>()->Mass(), templateMass * 10);
}

TEST_F(PiecesTest, AFallingPieceCrossesBothZonesWithoutEndingTheGame) {
  ReleaseAt(0);
  BreadController* dropped = Field().breadPieceList.front().breadController.Get();
  Frames(200);
  EXPECT_TRUE(dropped->isAwake);
  EXPECT_NE(Field().GetGameState(), GameState::GAMEOVER);
  EXPECT_NE(Field().GetGameState(), GameState::STOP);
}

class ZonesTest : public PlayFieldTest {
 protected:
  ZonesTest() { engine_.Physics().Gravity({0, 0}); }
  BreadController& AwakeIn(float y) {
    BreadController& piece = Spawn(1, {0, y, 0});
    piece.isAwake = true;
    return piece;
  }
};

TEST_F(ZonesTest, DeadLineEndsTheGameInMoveButNotInDrop) {
  ReleaseAt(-1.5f);  // DROP
  AwakeIn((L::kDeadLineBottom + L::kDeadLineTop) / 2);
  Frames(10);
  EXPECT_EQ(Field().GetGameState(), GameState::DROP);
  Frames(60);  // the window ends: MOVE, and the next step ends the game
  EXPECT_EQ(Field().GetGameState(), GameState::STOP);
}

TEST_F(ZonesTest, ThreeSecondsInTheRedZoneEndTheGameAndLeavingResetsTheClock) {
  const float inside = (L::kRedLineBottom + L::kRedLineTop) / 2;
  BreadController& piece = AwakeIn(inside);
  Frames(145);  // 2.9 s
  EXPECT_EQ(Field().GetGameState(), GameState::MOVE);
  EXPECT_GT(piece.timeElapsed, 2.8f);
  piece.Object().Position({0, L::kFloorTop + 1, 0});  // out of the zone
  Frames(2);
  EXPECT_EQ(piece.timeElapsed, 0);
  piece.Object().Position({0, inside, 0});
  Frames(140);
  EXPECT_EQ(Field().GetGameState(), GameState::MOVE);
  Frames(15);  // past 3 s without a break
  EXPECT_EQ(Field().GetGameState(), GameState::STOP);
  EXPECT_EQ(engine_.TimeScale(), 0);
}

TEST_F(ZonesTest, APieceThatNeverTouchedAnythingIsNotWatched) {
  BreadController& piece = Spawn(1, {0, (L::kRedLineBottom + L::kRedLineTop) / 2, 0});
  Frames(200);
  EXPECT_FALSE(piece.isAwake);
  EXPECT_EQ(Field().GetGameState(), GameState::MOVE);
}

}  // namespace
}  // namespace zabo::test
