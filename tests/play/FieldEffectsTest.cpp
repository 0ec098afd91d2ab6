/*
 * Plays real merges, drops and item uses on the item scene and checks the decoration they set off:
 * particles, points, camera shake, the merge ring, landing squash and preview flash. A typical
 * test merges two fruits through the fixture's helper, reads the effect objects while they are
 * active, then runs the frames on and expects them back at rest. Other checks keep the effects
 * apart from the game: pointer mapping, collider outlines and fruit scale must not change, and two
 * games, with and without effects, must end alike. Clipping is measured against the box, which is
 * read from the wall objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/ItemSceneFixture.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "play/EffectParticles.h"
#include "play/EffectSonic.h"
#include "play/FieldBox.h"
#include "play/LandingSquash.h"
#include "play/MergeEffects.h"
#include "play/PreviewFlash.h"
#include "play/ScorePops.h"
#include "scenes/PlayFieldLayout.h"

namespace zabo::test {
namespace {

using L = PlayFieldLayout;

class FieldEffectsTest : public ItemSceneTest {
 protected:
  // These four search the engine on each call and keep no pointer, so they can be used again after
  // Reload. They dereference the result at once, so the object must exist in the scene.
  EffectParticles& Particles() { return *engine_.FindObjectOfType<EffectParticles>(); }
  ScorePops& Pops() { return *engine_.FindObjectOfType<ScorePops>(); }
  MergeEffects& Effects() { return *engine_.FindObjectOfType<MergeEffects>(); }
  Camera& MainCamera() { return *engine_.FindObjectOfType<Camera>(); }

  // Two fruits of `kind` side by side on the floor, overlapping (some kinds are narrower than
  // their radius): they merge in the next steps.
  void MergeOnTheFloor(int kind) {
    const float r = L::FruitRadius(kind);
    // The centres are 1.4 radii apart, less than the two radii at which round fruits would just
    // touch.
    Spawn(kind, {-0.7f * r, L::kFloorTop + r, 0});
    Spawn(kind, {0.7f * r, L::kFloorTop + r, 0});
    // ASSERT_TRUE leaves only this helper. If the pair does not merge in time, the failure is
    // recorded and the calling test still runs on.
    ASSERT_TRUE(FramesUntil([&] { return PiecesOfKind(kind) == 0; }, 20));
  }
  // Frames of `seconds` real time.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame) + 1); }
};

TEST_F(FieldEffectsTest, AMergeBurstsAndPopsItsPointsThenEverythingGoes) {
  MergeOnTheFloor(3);
  EXPECT_GT(Particles().Alive(), 0);
  // The points for kind n are 1 + 2 + ... + n: kind 3 gives 6, and below 9 gives 45 and 10 gives
  // 55.
  EXPECT_EQ(Pops().Showing(), std::vector<std::string>{"+6"});
  // The burst's pieces stay in the box.
  const auto box = FieldBox::Clip(engine_, true);
  // An empty box must stop the test here, or it could compare equal to the empty clip of an
  // unclipped sprite below.
  ASSERT_TRUE(box);
  int drawn = 0;
  for (SpriteRenderer* sprite : engine_.FindObjectsOfType<SpriteRenderer>())
    if (sprite->Object().Name() == "Effect Piece" && sprite->Alpha() > 0) {
      ++drawn;
      EXPECT_EQ(sprite->WorldClip(), box);
    }
  // Without a visible piece the loop would have compared nothing and still passed.
  EXPECT_GT(drawn, 0);

  Seconds(2);
  EXPECT_EQ(Particles().Alive(), 0);
  EXPECT_TRUE(Pops().Showing().empty());
}

// The effects run on real time: a game frozen at its end still sees them through.
TEST_F(FieldEffectsTest, EffectsFinishWhileTheGameIsFrozen) {
  // Kind 9 is big enough to shake the view, so the camera check at the end has a movement to see
  // settle.
  MergeOnTheFloor(9);
  Field().SetGameState(GameState::GAMEOVER);
  engine_.Frame();
  ASSERT_EQ(engine_.GetTime().timeScale, 0);
  // The burst must still be running once time stands still, or its end would prove nothing about
  // real time.
  ASSERT_GT(Particles().Alive(), 0);
  Seconds(2);
  EXPECT_EQ(Particles().Alive(), 0);
  EXPECT_TRUE(Pops().Showing().empty());
  EXPECT_EQ(MainCamera().DrawOffset(), Vec2{});
}

TEST_F(FieldEffectsTest, OnlyBigMergesShakeAndOnlyTheDrawnView) {
  struct Case {
    int kind;
    bool shakes;
  };
  // The limit lies between 8 and 9, so both sides of it are tried.
  for (const Case c : {Case{3, false}, Case{8, false}, Case{9, true}, Case{10, true}}) {
    SCOPED_TRACE(c.kind);
    Reload();
    const Vec3 cameraAt = MainCamera().Object().Position();
    const Vec3 pointerWorld = MainCamera().ScreenToWorld({540, 400});
    bool moved = false;
    MergeOnTheFloor(c.kind);
    for (int i = 0; i < 10; ++i) {
      // Collected over ten frames, since a shaking view may pass through zero offset in any single
      // one.
      moved = moved || MainCamera().DrawOffset() != Vec2{};
      // A tap during the shake must land where it would at rest, so the offset may not enter the
      // pointer's mapping.
      EXPECT_EQ(MainCamera().ScreenToWorld({540, 400}), pointerWorld);
      engine_.Frame();
    }
    EXPECT_EQ(moved, c.shakes);
    EXPECT_EQ(MainCamera().Object().Position(), cameraAt);
    Seconds(1);
    EXPECT_EQ(MainCamera().DrawOffset(), Vec2{}) << "the view comes back to rest";
  }
}

TEST_F(FieldEffectsTest, AWatermelonIsCelebratedOnce) {
  int celebrations = 0;
  Effects().OnWatermelon.Add([&] { ++celebrations; });
  // Two of kind 9 make kind 10, one short of the watermelon, so nothing is celebrated yet.
  MergeOnTheFloor(9);
  EXPECT_EQ(celebrations, 0);
  EXPECT_EQ(Pops().Showing(), std::vector<std::string>{"+45"});

  Reload();
  // Reload replaces the scene's objects, so the listener is added again to the component found
  // now. The count is still 0 from the first half.
  Effects().OnWatermelon.Add([&] { ++celebrations; });
  const int before = Particles().Alive();
  MergeOnTheFloor(10);
  EXPECT_EQ(celebrations, 1);
  ASSERT_FALSE(Effects().watermelonCaption.empty());
  EXPECT_EQ(Pops().Showing(), (std::vector<std::string>{"+55", Effects().watermelonCaption}));
  EXPECT_GT(Particles().Alive(), before + 60) << "confetti on top of the burst";
}

TEST_F(FieldEffectsTest, TheMergeRingIsDrawnInsideTheBox) {
  MergeOnTheFloor(9);  // its ring grows to five times a fruit wider than half the box
  Seconds(0.6f);
  const Camera& camera = MainCamera();
  // Draw items are measured on the screen, so the walls' world positions go through the camera
  // before the comparison.
  const Vec2 innerLeft = camera.WorldToScreen({-L::kInnerHalfWidth, 0, 0});
  const Vec2 innerRight = camera.WorldToScreen({L::kInnerHalfWidth, 0, 0});
  const float wallTop = camera.WorldToScreen({0, L::kWallTop, 0}).y;
  const SpriteRenderer* ring =
      engine_.FindObjectOfType<EffectSonic>()->Object().GetComponent<SpriteRenderer>();
  ASSERT_NE(ring, nullptr);
  float widest = 0;
  for (const DrawItem& item : SceneRenderer::Build(engine_).items) {
    if (item.sprite != ring->Sprite()) continue;
    widest = std::max(widest, item.size.x);
    ASSERT_TRUE(item.clip);
    EXPECT_NEAR(item.clip->Left(), innerLeft.x, 0.5f);
    EXPECT_NEAR(item.clip->Right(), innerRight.x, 0.5f);
    EXPECT_NEAR(item.clip->Top(), wallTop, 0.5f) << "not even round a fruit in hand";
  }
  // This also fails when no ring was drawn, as the width then stays 0 and the clip checks never
  // ran.
  EXPECT_GT(widest, innerRight.x - innerLeft.x) << "the merge's ring has grown past the walls";
}

TEST_F(FieldEffectsTest, TheBoxIsReadFromItsWalls) {
  const auto box = FieldBox::Interior(engine_);
  ASSERT_TRUE(box);
  EXPECT_NEAR(box->Left(), -L::kInnerHalfWidth, 1e-4f);
  EXPECT_NEAR(box->Left() + box->w, L::kInnerHalfWidth, 1e-4f);
  // World y grows upwards, so the rectangle's y is the floor and y + h the top of the walls.
  EXPECT_NEAR(box->y, L::kFloorTop, 1e-4f);
  EXPECT_NEAR(box->y + box->h, L::kWallTop, 1e-4f);

  // A wider box moves the inside with it.
  engine_.Find("Right Wall")->Position(engine_.Find("Right Wall")->Position() + Vec3{0.5f, 0, 0});
  // Only the right wall moved, by 0.5, so the width grows by just that much.
  EXPECT_NEAR(FieldBox::Interior(engine_)->w, 2 * L::kInnerHalfWidth + 0.5f, 1e-4f);
  for (SceneObject* wall : {engine_.Find("Left Wall"), engine_.Find("Right Wall")})
    engine_.Destroy(*wall);
  engine_.Frame();
  EXPECT_FALSE(FieldBox::Interior(engine_)) << "no walls, no box";
}

// One game on an engine of its own, for comparing two runs from the same seed.
class OneGame : public FieldEffectsTest {
 public:
  // Test leaves TestBody pure virtual, so an empty one lets the fixture be created by hand.
  // GoogleTest does not call SetUp on such an object; what Play needs must be ready after
  // construction.
  void TestBody() override {}

  struct Outcome {
    std::vector<Vec3> positions;
    int score;
    // Drawn from the engine's generator after the run. An extra draw by an effect would shift the
    // sequence and show up here even if no fruit had moved.
    std::uint64_t nextDraw;
    bool effectsRan;
  };
  Outcome Play(bool effects) {
    if (!effects) {
      // The listeners go before the object, so that no merge calls into effects that have been
      // destroyed.
      Field().OnMergedAt.Clear();
      engine_.Destroy(*engine_.Find("Field Effects"));
      engine_.Frame();
    } else {
      engine_.Frame();  // the same frames either way
    }
    MergeOnTheFloor(10);
    // The flag is tested first because Particles() dereferences its search result, and the run
    // without effects may have none to find.
    const bool ran = effects && Particles().Alive() > 0;
    ReleaseAt(0.3f);
    Frames(60);
    Outcome o{{}, Field().GetScore(), engine_.GetRandom().Next(), ran};
    for (const BreadPiece& p : Field().breadPieceList)
      o.positions.push_back(p.breadController->Object().Position());
    return o;
  }
};

// The effects draw from a generator of their own and touch nothing of the game: the same
// game with the effects taken out ends exactly where it ends with them.
TEST(FieldEffectsSeedTest, EffectsChangeNothingOfTheGame) {
  // Each temporary game is destroyed at the end of its statement, so the two engines never exist
  // together.
  const OneGame::Outcome with = OneGame().Play(true);
  const OneGame::Outcome without = OneGame().Play(false);
  ASSERT_TRUE(with.effectsRan);
  // Two empty fields would compare equal and prove nothing.
  ASSERT_FALSE(with.positions.empty());
  EXPECT_EQ(with.positions, without.positions);
  EXPECT_EQ(with.score, without.score);
  EXPECT_EQ(with.nextDraw, without.nextDraw);
}

TEST_F(FieldEffectsTest, AHardLandingSquashesThePictureAlone) {
  struct Case {
    const char* name;
    float height;  // above the floor, in the fruit's radii
    bool squashes;
  };
  // The height is that of the centre: at 1.02 radii a round fruit has 0.02 of a radius left to
  // fall, at 12 it has 11.
  for (const Case c : {Case{"dropped from high", 12, true}, Case{"set down", 1.02f, false}}) {
    SCOPED_TRACE(c.name);
    Reload();
    const float r = L::FruitRadius(4);
    BreadController& fruit = Spawn(4, {0, L::kFloorTop + c.height * r, 0});
    const auto* sprite = fruit.Object().GetComponent<SpriteRenderer>();
    const Vec3 scale = fruit.Object().LocalScale();
    const std::vector<Vec2> outline = fruit.Object().GetComponent<PolygonCollider>()->Outline();
    float deepest = 0;
    for (int i = 0; i < 80; ++i) {
      engine_.Frame();
      // Keeps the largest departure from 1 in either direction: a height scale of 0.95 or 1.05
      // counts as 0.05, above the 0.03 that makes a squash.
      deepest = std::max(deepest, std::abs(sprite->PictureScale().y - 1));
      EXPECT_EQ(fruit.Object().LocalScale(), scale);
      EXPECT_EQ(fruit.Object().GetComponent<PolygonCollider>()->Outline(), outline);
    }
    EXPECT_EQ(deepest > 0.03f, c.squashes) << deepest;
    EXPECT_EQ(sprite->PictureScale(), (Vec2{1, 1})) << "back to its shape";
  }
}

TEST_F(FieldEffectsTest, ItemsThatChangeTheFieldShowIt) {
  Inventory().AddItem(1, 1);
  Inventory().AddItem(2, 1);
  auto* flash = engine_.FindObjectOfType<PreviewFlash>();
  ASSERT_NE(flash, nullptr);
  EXPECT_FALSE(flash->Flashing());
  ASSERT_TRUE(User().UseItem(1));
  EXPECT_TRUE(flash->Flashing());
  Seconds(1);
  EXPECT_FALSE(flash->Flashing());

  Spawn(3, {0.5f, L::kFloorTop + L::FruitRadius(3), 0});
  // Copied before the item is used, as the piece is gone afterwards. No frame runs in between, so
  // the reported place can be compared exactly.
  const Vec3 at = Field().breadPieceList[0].breadController->Object().Position();
  std::vector<std::pair<int, Vec3>> removed;
  User().OnPieceRemoved.Add([&](int kind, Vec3 where) { removed.emplace_back(kind, where); });
  ASSERT_TRUE(User().UseItem(2));
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0].first, 3);
  EXPECT_EQ(removed[0].second, at);
  EXPECT_GT(Particles().Alive(), 0) << "a puff where it was";
}

}  // namespace
}  // namespace zabo::test
