#include <gtest/gtest.h>

#include <vector>

#include "bot/DropPlanner.h"
#include "platform/system/Random.h"
#include "scenes/PlayFieldLayout.h"

namespace zabo::test {
namespace {

using Piece = DropPlanner::Piece;
using L = PlayFieldLayout;

Piece OnFloor(float x, int kind) {
  const float r = L::FruitRadius(kind);
  return {x, L::kFloorTop + r, r, kind};
}

// A column of small fruits up to the red zone, at `x`.
std::vector<Piece> Tower(float x, int height) {
  std::vector<Piece> tower;
  const float r = L::FruitRadius(1);
  for (int i = 0; i < height; ++i) tower.push_back({x, L::kFloorTop + r + 2 * r * i, r, 1});
  return tower;
}

TEST(DropPlannerTest, AimsForAMergeAndAwayFromATallStack) {
  struct Case {
    const char* name;
    std::vector<Piece> pieces;
    int kind;
    float lowest, highest;  // where the aim must fall (within the reach)
  };
  std::vector<Piece> towerAndMate = Tower(-1.5f, 14);
  towerAndMate.push_back(OnFloor(1.2f, 2));
  const Case cases[] = {
      // Its kind lies on the floor at the far right: the drop lands on it.
      {"merge on the right", {OnFloor(-1.0f, 4), OnFloor(1.2f, 3)}, 3, 1.0f, 2.0f},
      // Big fruits go left when nothing else tells.
      {"big one on an empty floor", {}, 6, -2.0f, -0.5f},
      // A stack up to the red zone on the left is kept clear of; the fruit meets its kind.
      {"tower left, mate right", towerAndMate, 2, 0.9f, 2.0f},
  };
  for (const Case& c : cases) {
    Random random(7);
    const float reach = L::kInnerHalfWidth - L::FruitRadius(c.kind);
    const float aim = DropPlanner::BestAim(c.pieces, c.kind, L::FruitRadius(c.kind), reach, random);
    EXPECT_GE(aim, c.lowest) << c.name << " " << aim;
    EXPECT_LE(aim, c.highest) << c.name;
    EXPECT_LE(std::abs(aim), reach) << c.name;
  }
}

}  // namespace
}  // namespace zabo::test
