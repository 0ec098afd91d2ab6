#include "platform/physics/ConvexSplit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zabo {
namespace {

// Doubles inside: the outlines are small, and the convexity tests must not flip on rounding.
struct P {
  double x, y;
};

P operator-(P a, P b) {
  return {a.x - b.x, a.y - b.y};
}
double Cross(P a, P b) {
  return a.x * b.y - a.y * b.x;
}
double Dot(P a, P b) {
  return a.x * b.x + a.y * b.y;
}
double Len(P a) {
  return std::sqrt(Dot(a, a));
}

// Turn at b on the way a -> b -> c: positive for a left turn. `tolerance` scales with the edge
// lengths so that it means an angle, whatever the size of the outline.
constexpr double kAngleTolerance = 1e-6;
double Turn(P a, P b, P c) {
  return Cross(b - a, c - b);
}
bool Straight(P a, P b, P c) {
  return std::abs(Turn(a, b, c)) <= kAngleTolerance * Len(b - a) * Len(c - b);
}
bool LeftOrStraight(P a, P b, P c) {
  return Turn(a, b, c) >= -kAngleTolerance * Len(b - a) * Len(c - b);
}

double Area(const std::vector<P>& v) {
  double twice = 0;
  for (std::size_t i = 0, n = v.size(); i < n; ++i) twice += Cross(v[i], v[(i + 1) % n]);
  return twice / 2;
}

// Drops vertices that nearly repeat their predecessor, then vertices on a straight line (or on a
// zero-width spike) between their neighbours, until neither is left.
void Clean(std::vector<P>& v, double minEdge) {
  bool changed = true;
  while (changed && v.size() >= 3) {
    changed = false;
    for (std::size_t i = 0; i < v.size() && v.size() >= 3; ++i) {
      const std::size_t n = v.size();
      const P prev = v[(i + n - 1) % n], cur = v[i], next = v[(i + 1) % n];
      if (Len(cur - prev) < minEdge || Straight(prev, cur, next)) {
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
        --i;
      }
    }
  }
}

bool SegmentsTouch(P a, P b, P c, P d) {
  const double d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
  const double d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
    return true;
  auto onSegment = [](P p, P q, P r) {  // r on segment pq, given that the three are collinear
    return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
           r.y <= std::max(p.y, q.y);
  };
  return (d1 == 0 && onSegment(a, b, c)) || (d2 == 0 && onSegment(a, b, d)) ||
         (d3 == 0 && onSegment(c, d, a)) || (d4 == 0 && onSegment(c, d, b));
}

bool IsSimple(const std::vector<P>& v) {
  const std::size_t n = v.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) {
      if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a vertex
      if (SegmentsTouch(v[i], v[(i + 1) % n], v[j], v[(j + 1) % n])) return false;
    }
  return true;
}

bool IsConvex(const std::vector<P>& v, const std::vector<int>& poly) {
  const std::size_t n = poly.size();
  for (std::size_t i = 0; i < n; ++i)
    if (!LeftOrStraight(v[poly[(i + n - 1) % n]], v[poly[i]], v[poly[(i + 1) % n]])) return false;
  return true;
}

void DropStraight(const std::vector<P>& v, std::vector<int>& poly) {
  for (std::size_t i = 0; i < poly.size() && poly.size() > 3;) {
    const std::size_t n = poly.size();
    if (Straight(v[poly[(i + n - 1) % n]], v[poly[i]], v[poly[(i + 1) % n]]))
      poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
}

// A convex outline: vertex 0 is shared by all pieces and the triangles of the fan are dealt out
// evenly, so that no piece is a sliver.
std::vector<std::vector<int>> Fan(int n, int maxVertices) {
  const int triangles = n - 2, perPiece = maxVertices - 2;
  const int count = (triangles + perPiece - 1) / perPiece;
  std::vector<std::vector<int>> pieces;
  int start = 1;
  for (int i = 0; i < count; ++i) {
    const int take = triangles / count + (i < triangles % count ? 1 : 0);
    std::vector<int> piece{0};
    for (int k = start; k <= start + take; ++k) piece.push_back(k);
    start += take;
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

bool InTriangle(P q, P a, P b, P c) {
  return Cross(b - a, q - a) >= 0 && Cross(c - b, q - b) >= 0 && Cross(a - c, q - c) >= 0;
}

// Ear clipping of a simple counter-clockwise polygon; empty when no ear can be found.
std::vector<std::vector<int>> Triangulate(const std::vector<P>& v) {
  std::vector<int> rest(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) rest[i] = static_cast<int>(i);
  std::vector<std::vector<int>> triangles;
  while (rest.size() > 3) {
    const std::size_t n = rest.size();
    bool clipped = false;
    for (std::size_t i = 0; i < n && !clipped; ++i) {
      const int a = rest[(i + n - 1) % n], b = rest[i], c = rest[(i + 1) % n];
      if (Straight(v[a], v[b], v[c])) {  // left behind by earlier ears: no triangle to cut
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        clipped = true;
        break;
      }
      if (Turn(v[a], v[b], v[c]) <= 0) continue;
      bool ear = true;
      for (int q : rest)
        if (q != a && q != b && q != c && InTriangle(v[q], v[a], v[b], v[c])) {
          ear = false;
          break;
        }
      if (!ear) continue;
      triangles.push_back({a, b, c});
      rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) return {};
  }
  if (rest.size() == 3 && !Straight(v[rest[0]], v[rest[1]], v[rest[2]])) triangles.push_back(rest);
  return triangles;
}

// Joins `p` and `q` across an edge they share (a -> b in p, b -> a in q) when the result stays
// convex and small enough.
bool TryMerge(const std::vector<P>& v, const std::vector<int>& p, const std::vector<int>& q,
              int maxVertices, std::vector<int>& merged) {
  const std::size_t np = p.size(), nq = q.size();
  for (std::size_t i = 0; i < np; ++i) {
    const int a = p[i], b = p[(i + 1) % np];
    for (std::size_t j = 0; j < nq; ++j) {
      if (q[j] != b || q[(j + 1) % nq] != a) continue;
      merged.clear();
      for (std::size_t k = 0; k < np; ++k) merged.push_back(p[(i + 1 + k) % np]);  // b .. a
      for (std::size_t k = 2; k < nq; ++k)
        merged.push_back(q[(j + k) % nq]);  // after a .. before b
      if (!IsConvex(v, merged)) return false;
      DropStraight(v, merged);
      return static_cast<int>(merged.size()) <= maxVertices;
    }
  }
  return false;
}

void MergeConvex(const std::vector<P>& v, std::vector<std::vector<int>>& polys, int maxVertices) {
  std::vector<int> merged;
  bool again = true;
  while (again) {
    again = false;
    for (std::size_t i = 0; i < polys.size() && !again; ++i)
      for (std::size_t j = i + 1; j < polys.size() && !again; ++j)
        if (TryMerge(v, polys[i], polys[j], maxVertices, merged)) {
          polys[i] = merged;
          polys.erase(polys.begin() + static_cast<std::ptrdiff_t>(j));
          again = true;
        }
  }
}

}  // namespace

float SignedArea(const std::vector<Vec2>& outline) {
  std::vector<P> v;
  for (Vec2 p : outline) v.push_back({p.x, p.y});
  return static_cast<float>(Area(v));
}

ConvexSplit SplitIntoConvexPieces(const std::vector<Vec2>& outline, ConvexSplitLimits limits) {
  ConvexSplit result;
  if (limits.maxVertices < 3) limits.maxVertices = 3;
  std::vector<P> v;
  v.reserve(outline.size());
  for (Vec2 p : outline) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      result.error = "the outline has a vertex that is not a finite number";
      return result;
    }
    v.push_back({p.x, p.y});
  }
  Clean(v, limits.minEdge);
  if (v.size() < 3 || std::abs(Area(v)) < limits.minArea) {
    result.error = "the outline encloses no area (" + std::to_string(outline.size()) +
                   " vertices, " + std::to_string(v.size()) + " left after welding)";
    return result;
  }
  if (Area(v) < 0) std::reverse(v.begin(), v.end());
  if (!IsSimple(v)) {
    result.error = "the outline crosses itself";
    return result;
  }

  std::vector<int> all(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) all[i] = static_cast<int>(i);
  std::vector<std::vector<int>> polys;
  if (IsConvex(v, all)) {
    polys = Fan(static_cast<int>(v.size()), limits.maxVertices);
  } else {
    polys = Triangulate(v);
    if (polys.empty()) {
      result.error = "the outline could not be triangulated";
      return result;
    }
    MergeConvex(v, polys, limits.maxVertices);
  }

  int dropped = 0;
  for (auto& poly : polys) {
    DropStraight(v, poly);
    std::vector<Vec2> piece;
    for (int i : poly) piece.push_back({static_cast<float>(v[i].x), static_cast<float>(v[i].y)});
    bool ok = piece.size() >= 3 && static_cast<int>(piece.size()) <= limits.maxVertices &&
              SignedArea(piece) >= limits.minArea;
    for (std::size_t i = 0; ok && i < piece.size(); ++i)
      ok = (piece[(i + 1) % piece.size()] - piece[i]).Length() >= limits.minEdge;
    if (ok)
      result.pieces.push_back(std::move(piece));
    else
      ++dropped;
  }
  if (dropped > 0)
    result.error = std::to_string(dropped) + " of " + std::to_string(polys.size()) +
                   " convex pieces were too thin to simulate and were left out";
  return result;
}

}  // namespace zabo
