/*
 * Checks SplitIntoConvexPieces on outlines it must accept and on outlines it must refuse. Each
 * usable outline runs through one parameterized test, which demands pieces of 3 to 8 vertices,
 * strictly convex and counter-clockwise, whose areas add up to the area of the outline. Unusable
 * outlines must give no pieces and a non-empty error. The round outlines are generated rather than
 * listed, and one of them is also fed in backwards, so that both winding directions are tried.
 */
#include "platform/physics/ConvexSplit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace zabo {
namespace {

// The vertices run counter-clockwise from (radius, 0), and the last does not repeat the first:
// with 8 vertices the angles go from 0 to 315 degrees.
std::vector<Vec2> Round(float radius, int vertices) {
  std::vector<Vec2> outline;
  for (int i = 0; i < vertices; ++i) {
    const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / vertices;
    outline.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return outline;
}

// Takes the cross product of each pair of successive edges, wrapping round at the end. Zero fails
// too, so a collinear or repeated vertex is refused. An empty piece would pass, which is why the
// caller checks the size as well.
bool ConvexCounterClockwise(const std::vector<Vec2>& piece) {
  const std::size_t n = piece.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = piece[i], b = piece[(i + 1) % n], c = piece[(i + 2) % n];
    if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) <= 0) return false;
  }
  return true;
}

struct Usable {
  // Becomes the suffix of the test's name, so it must be unique in the suite and hold only letters
  // and digits.
  std::string name;
  std::vector<Vec2> outline;
  int pieces;  // expected count, or 0 for "any"
};

class ConvexSplitUsable : public ::testing::TestWithParam<Usable> {};

TEST_P(ConvexSplitUsable, PiecesAreConvexSmallAndCoverTheOutline) {
  const Usable& c = GetParam();
  const ConvexSplit split = SplitIntoConvexPieces(c.outline);
  EXPECT_EQ(split.error, "");
  ASSERT_FALSE(split.pieces.empty());
  if (c.pieces > 0) {
    EXPECT_EQ(static_cast<int>(split.pieces.size()), c.pieces);
  }
  float covered = 0;
  for (const auto& piece : split.pieces) {
    EXPECT_GE(piece.size(), 3u);
    EXPECT_LE(piece.size(), 8u);
    EXPECT_TRUE(ConvexCounterClockwise(piece));
    // The sign is kept on purpose: a clockwise piece would lower the sum instead of adding to it.
    covered += SignedArea(piece);
  }
  const float area = std::abs(SignedArea(c.outline));
  // The tolerance grows with the outline: 1e-4 for the unit square, about 2.8e-5 for Round32 with
  // its area near 0.28.
  EXPECT_NEAR(covered, area, area * 1e-4f);
}

std::vector<Vec2> Reversed(std::vector<Vec2> v) {
  return {v.rbegin(), v.rend()};
}

// The counts for convex outlines are the fewest possible when cutting along diagonals, as each cut
// adds two vertices to the total: 16 vertices in 3 pieces make 20, within 3 * 8, while 2 pieces
// would need 18 of 16.
INSTANTIATE_TEST_SUITE_P(
    Outlines, ConvexSplitUsable,
    ::testing::Values(Usable{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
                      Usable{"Octagon", Round(1, 8), 1}, Usable{"Round16", Round(0.5f, 16), 3},
                      Usable{"Round32", Round(0.3f, 32), 5},
                      Usable{"Round16Clockwise", Reversed(Round(0.5f, 16)), 3},
                      // Repeated and collinear vertices are dropped, leaving the square.
                      Usable{"SquareWithRedundantVertices",
                             {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.5f}},
                             1},
                      Usable{"ConcaveL", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2},
                      Usable{"Arch",
                             {{-1, -1},
                              {-0.5f, -1},
                              {-0.5f, 0.5f},
                              {0.5f, 0.5f},
                              {0.5f, -1},
                              {1, -1},
                              {1, 1},
                              {-1, 1}},
                             0},
                      Usable{"Star",
                             {{0, 1},
                              {-0.22f, 0.3f},
                              {-0.95f, 0.31f},
                              {-0.36f, -0.12f},
                              {-0.59f, -0.81f},
                              {0, -0.38f},
                              {0.59f, -0.81f},
                              {0.36f, -0.12f},
                              {0.95f, 0.31f},
                              {0.22f, 0.3f}},
                             0},
                      // A concave outline of many vertices: a bowl, half a 32-gon with a thick rim.
                      Usable{"Bowl",
                             [] {
                               std::vector<Vec2> v;
                               for (int i = 0; i <= 16; ++i) {
                                 const float a = std::numbers::pi_v<float> * (1 + i / 16.0f);
                                 v.push_back({2 * std::cos(a), 2 * std::sin(a)});
                               }
                               // The inner arc runs back from right to left; run forwards, the two
                               // edges joining the arcs would overlap.
                               for (int i = 16; i >= 0; --i) {
                                 const float a = std::numbers::pi_v<float> * (1 + i / 16.0f);
                                 v.push_back({1.5f * std::cos(a), 1.5f * std::sin(a)});
                               }
                               return v;
                             }(),
                             0}),
    [](const auto& info) { return info.param.name; });

TEST(ConvexSplitTest, UnusableOutlinesGiveNoPiecesAndSayWhy) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The bow tie's two halves wind in opposite directions, so its signed area is zero although it
  // encloses something.
  const std::vector<std::vector<Vec2>> cases = {
      {},
      {{0, 0}, {1, 0}},
      {{0, 0}, {1, 0}, {2, 0}},            // collinear
      {{0, 0}, {0.001f, 0}, {0, 0.001f}},  // far below the smallest piece Box2D keeps
      {{0, 0}, {1, 1}, {1, 0}, {0, 1}},    // bow tie: crosses itself
      {{0, 0}, {1, 0}, {nan, 1}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const ConvexSplit split = SplitIntoConvexPieces(cases[i]);
    EXPECT_TRUE(split.pieces.empty()) << "case " << i;
    EXPECT_NE(split.error, "") << "case " << i;
  }
}

}  // namespace
}  // namespace zabo
