/*
 * Holds the fixed table of the eleven kinds and computes the outline of each body. Of checks the
 * kind and returns its row, and ShapeAt uses the same check before it picks a formula. The
 * formulas combine Bump, for dimples and tips, with EllipseRadius, for flattened or tall bodies.
 * Angles have y up, so Pi / 2 is the top of the fruit.
 */
#include "content/FruitLook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "content/FruitArt.h"
#include "platform/art/ArtKit.h"

namespace zabo {
namespace {

constexpr float Pi = ArtKit::Pi;

const std::array<FruitLook, FruitArt::kKinds>& Looks() {
  static const std::array<FruitLook, FruitArt::kKinds> looks{{
      {0.130f, 1.72f, Color::Rgb(0xFF, 0x86, 0x90), Color::Rgb(0xE5, 0x3A, 0x4E),
       Color::Rgb(0xA8, 0x1E, 0x3A)},
      {0.160f, 1.28f, Color::Rgb(0xFF, 0xA3, 0xB4), Color::Rgb(0xFF, 0x5E, 0x7E),
       Color::Rgb(0xD2, 0x36, 0x5E)},
      {0.197f, 1.38f, Color::Rgb(0xCF, 0xA8, 0xF2), Color::Rgb(0x99, 0x66, 0xD8),
       Color::Rgb(0x5E, 0x3B, 0x9E)},
      {0.243f, 1.45f, Color::Rgb(0xFF, 0xCB, 0x70), Color::Rgb(0xFF, 0x9B, 0x2E),
       Color::Rgb(0xE2, 0x68, 0x14)},
      {0.300f, 1.18f, Color::Rgb(0xFF, 0xF4, 0xA6), Color::Rgb(0xFF, 0xDC, 0x48),
       Color::Rgb(0xE6, 0xAE, 0x20)},
      {0.369f, 1.5f, Color::Rgb(0xDD, 0xF7, 0x92), Color::Rgb(0x92, 0xD2, 0x52),
       Color::Rgb(0x4E, 0x98, 0x34)},
      {0.455f, 1.36f, Color::Rgb(0xFF, 0xE6, 0xC8), Color::Rgb(0xFF, 0xB6, 0x9C),
       Color::Rgb(0xEE, 0x78, 0x88)},
      {0.561f, 1.18f, Color::Rgb(0xB0, 0xC9, 0xFF), Color::Rgb(0x62, 0x8A, 0xEA),
       Color::Rgb(0x38, 0x52, 0xB2)},
      {0.691f, 1.32f, Color::Rgb(0xF3, 0xF8, 0xD6), Color::Rgb(0xCF, 0xE4, 0x9C),
       Color::Rgb(0x92, 0xB6, 0x62)},
      {0.852f, 1.62f, Color::Rgb(0xFF, 0xD8, 0x8A), Color::Rgb(0xE2, 0xA8, 0x4A),
       Color::Rgb(0xA8, 0x72, 0x28)},
      {1.050f, 1.16f, Color::Rgb(0x92, 0xE2, 0x84), Color::Rgb(0x42, 0xAF, 0x50),
       Color::Rgb(0x22, 0x78, 0x36)},
  }};
  return looks;
}

float Bump(float angle, float at, float width) {
  // The remainder wraps the difference into -Pi..Pi, so a bump at Pi also shapes angles just above
  // -Pi. The result is 1 at the centre and about 0.37 one width away.
  float d = std::remainder(angle - at, 2 * Pi);
  return std::exp(-(d / width) * (d / width));
}

// The distance from the centre to the ellipse's edge: rx at angle 0, ry at Pi / 2.
float EllipseRadius(float angle, float rx, float ry) {
  const float c = std::cos(angle) / rx, s = std::sin(angle) / ry;
  return 1 / std::sqrt(c * c + s * s);
}

}  // namespace

const FruitLook& FruitLook::Of(int kind) {
  if (kind < 1 || kind > FruitArt::kKinds)
    throw std::out_of_range("fruit kind " + std::to_string(kind) + " is not between 1 and 11");
  return Looks()[kind - 1];
}

// No formula goes above 1, so Radius(kind) bounds the body.
float FruitLook::ShapeAt(int kind, float a) {
  Of(kind);  // validates the kind
  switch (kind) {
    case 1:  // a small dimple where the stem goes in
      return 1 - 0.07f * Bump(a, Pi / 2, 0.3f);
    // The sine term acts on the lower half alone: the bottom is at 1 / 1.12, about 0.89, and the
    // dimple puts the top at 0.95.
    case 2:  // wider at the shoulders, rounder towards the tip
      return 1 / (1 + 0.12f * std::max(0.0f, -std::sin(a))) - 0.05f * Bump(a, Pi / 2, 0.35f);
    case 4:
      return EllipseRadius(a, 1.0f, 0.92f);
    case 5:  // an oval with a small tip at each end
      // The bumps give back what the 0.92 takes away: 0.92 + 0.08 = 1 at each tip, against 0.92 *
      // 0.84, about 0.77, at the top.
      return 0.92f * EllipseRadius(a, 1.0f, 0.84f) +
             0.08f * (Bump(a, 0, 0.22f) + Bump(a, Pi, 0.22f));
    case 6:
      return 1 - 0.09f * Bump(a, Pi / 2, 0.3f) - 0.03f * Bump(a, -Pi / 2, 0.5f);
    case 7:
      return 1 - 0.04f * Bump(a, Pi / 2, 0.25f);
    case 8:
      return EllipseRadius(a, 1.0f, 0.95f);
    case 10:
      return EllipseRadius(a, 0.88f, 1.0f);
    case 11:
      return EllipseRadius(a, 1.0f, 0.96f);
    // Kinds 3 and 9 are plain circles.
    default:
      return 1;
  }
}

}  // namespace zabo
