#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"

namespace zabo {

struct ConvexSplitLimits {
  int maxVertices = 8;      // Box2D's polygon limit
  float minEdge = 0.005f;   // shorter edges are welded away (Box2D's linear slop)
  float minArea = 0.0001f;  // smaller pieces would trip Box2D's own checks
};

struct ConvexSplit {
  // Convex pieces, counter-clockwise, each of 3 to maxVertices vertices; together they cover
  // the outline.
  std::vector<std::vector<Vec2>> pieces;
  // Empty when the whole outline was usable; otherwise why (part of) it was left out.
  std::string error;
};

// Splits a simple polygon outline of any winding and any number of vertices into convex pieces.
// A convex outline becomes a fan of balanced pieces; a concave one is ear-clipped and the
// triangles are merged back into convex pieces (Hertel-Mehlhorn). Near-duplicate and collinear
// vertices are dropped first. Self-intersecting or degenerate outlines yield no pieces.
ConvexSplit SplitIntoConvexPieces(const std::vector<Vec2>& outline, ConvexSplitLimits limits = {});

// Signed area: positive for a counter-clockwise outline.
float SignedArea(const std::vector<Vec2>& outline);

}  // namespace zabo
