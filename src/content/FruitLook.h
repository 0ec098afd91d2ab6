#pragma once

#include "platform/Math.h"

namespace zabo {

// What one fruit kind is made of, for its painter and for FruitArt: its size, its three shades
// and the shape of its body. A kind outside 1..FruitArt::kKinds throws std::out_of_range.
struct FruitLook {
  float radius;  // world units
  float margin;  // half the picture's size, in body radii (room for stems and leaves)
  Color light, base, dark;

  static const FruitLook& Of(int kind);
  // Body radius at world angle `radians` (0 = right, counter-clockwise), in body radii.
  static float ShapeAt(int kind, float radians);
};

}  // namespace zabo
