/*
 * Paints one fruit into a Painter as a stack of layers. The constructor works out the box the
 * fruit may cover and stores the body's signed distance for every pixel in it; the layers then use
 * that distance to clip their shapes to the body or to leave out marks near its edge. Paint runs
 * the layers from back to front, and each of the three detail methods switches on the kind.
 * Positions are mostly given in body radii from the centre with y downwards, so a negative y is
 * above the middle.
 */
#include "content/FruitPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zabo {
namespace {

constexpr float Pi = ArtKit::Pi;

// A repeatable number from 0 to 1 for a grid cell, so a fruit looks the same each time it is
// painted. The arithmetic is unsigned because the cells can be negative and the products overflow,
// and unsigned values wrap in a defined way.
float Hash(int x, int y, int seed) {
  unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
               static_cast<unsigned>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

}  // namespace

FruitPainter::FruitPainter(Painter& p, int kind, Vec2 c, float r)
    : p_(p), kind_(kind), look_(FruitLook::Of(kind)), c_(c), r_(r) {
  box_ = ArtKit::Around(c, r * look_.margin);
  // Clipped to the picture before the field is sized, since the field's size and its indexes both
  // come from this box. x1 and y1 are exclusive.
  box_.x0 = std::max(box_.x0, 0);
  box_.y0 = std::max(box_.y0, 0);
  box_.x1 = std::min(box_.x1, p.Width());
  box_.y1 = std::min(box_.y1, p.Height());
  // Every layer asks for the body's distance, many times per pixel: work it out once.
  width_ = box_.x1 - box_.x0;
  field_.resize(static_cast<std::size_t>(width_) * (box_.y1 - box_.y0));
  // Rows follow each other with width_ entries each, so pixel (x, y) is at (y - y0) * width_ + (x
  // - x0). The added 0.5 measures at the middle of the pixel.
  for (int y = box_.y0; y < box_.y1; ++y)
    for (int x = box_.x0; x < box_.x1; ++x)
      field_[static_cast<std::size_t>(y - box_.y0) * width_ + (x - box_.x0)] =
          ExactSdf(x + 0.5f, y + 0.5f);
}

// The order matters: the body covers the roots of the stems, the shine lies over seeds, net and
// stripes, and the front leaves cover the shine. Kind 9 gets a weaker shine of 0.7.
void FruitPainter::Paint() {
  auto body = [this](float x, float y) { return BodySdf(x, y); };
  ArtKit::Halo(p_, body, box_, 0.07f * r_, 0.22f);
  BackDetails();
  ArtKit::Body(p_, body, c_, r_, look_.light, look_.base, look_.dark, box_);
  SurfaceDetails();
  ArtKit::Shine(p_, body, c_, r_, box_, kind_ == 9 ? 0.7f : 1.0f);
  FrontDetails();
}

// The box around the points, widened by `reach` and a little slack, because the casts drop
// fractions and the far sides are exclusive. Points at x = 10 and 40 with a reach of 5 give 3 to
// 48. It is limited to box_, so a detail that outgrows the fruit's margin is cut off.
ArtKit::Box FruitPainter::Span(std::initializer_list<Vec2> points, float reach) const {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (Vec2 q : points) {
    x0 = std::min(x0, q.x);
    y0 = std::min(y0, q.y);
    x1 = std::max(x1, q.x);
    y1 = std::max(y1, q.y);
  }
  return ArtKit::Within({static_cast<int>(x0 - reach - 2), static_cast<int>(y0 - reach - 2),
                         static_cast<int>(x1 + reach + 3), static_cast<int>(y1 + reach + 3)},
                        box_);
}

// `from` and `to` must differ, since the shading divides by the squared distance between them.
void FruitPainter::PaintLeaf(Vec2 from, Vec2 to, float halfWidth, Color color) {
  const ArtKit::Box b = Span({from, to}, halfWidth);
  const Color light = Mix(color, Color::Rgb(0xF4, 0xFF, 0xC8), 0.35f);
  p_.Fill([&](float x, float y) { return ArtKit::Leaf(x, y, from, to, halfWidth); },
          [&](float x, float y) {
            // Lighter towards the tip, with a soft vein down the middle.
            const float dx = to.x - from.x, dy = to.y - from.y, len2 = dx * dx + dy * dy;
            // t runs from 0 at the base to 1 at the tip, and off is the distance from the line
            // between them. The vein fades out at 0.16 of the half width and also towards the tip,
            // where the leaf itself is lightest.
            const float t = std::clamp(((x - from.x) * dx + (y - from.y) * dy) / len2, 0.0f, 1.0f);
            const float off = std::abs(((x - from.x) * dy - (y - from.y) * dx)) / std::sqrt(len2);
            Color c = Mix(color, light, t * 0.7f);
            return Mix(c, light, 0.6f * (1 - SmoothStep(0.0f, halfWidth * 0.16f, off)) * (1 - t));
          },
          b.x0, b.y0, b.x1, b.y1);
}

void FruitPainter::PaintStem(Vec2 a, Vec2 ctl, Vec2 b, float halfWidth, Color color) {
  // The control point is part of the span, so the box has room for the bend.
  const ArtKit::Box span = Span({a, ctl, b}, halfWidth);
  p_.Fill([&](float x, float y) { return ArtKit::Stem(x, y, a, ctl, b, halfWidth); },
          [&](float x, float y) {
            // Lighter to the upper left of the stem's start: there the colour holds 0.6 * 0.25 =
            // 15% white, and towards the lower right it becomes the plain colour.
            const float shade =
                SmoothStep(-halfWidth, halfWidth, (x - a.x) * 0.7f + (y - a.y) * 0.3f);
            return Mix(Mix(color, Color::White(), 0.25f), color,
                       0.4f + 0.6f * std::clamp(shade, 0.0f, 1.0f));
          },
          span.x0, span.y0, span.x1, span.y1);
}

// The stems and the crown start inside the body, 0.75 to 0.9 radii above the centre, so that the
// body painted next hides their roots and no gap shows.
void FruitPainter::BackDetails() {
  const Color stem = Color::Rgb(0x7A, 0xA8, 0x3E), wood = Color::Rgb(0x8A, 0x5A, 0x36);
  switch (kind_) {
    case 1:
      PaintStem(At(0.02f, -0.8f), At(0.05f, -1.25f), At(0.42f, -1.5f), 0.075f * r_, stem);
      PaintLeaf(At(0.4f, -1.46f), At(1.05f, -1.12f), 0.19f * r_, Color::Rgb(0x5C, 0xB8, 0x4A));
      break;
    case 3:
      PaintStem(At(0.0f, -0.8f), At(0.02f, -1.1f), At(0.18f, -1.3f), 0.07f * r_, wood);
      break;
    case 4:
    case 6:
      PaintStem(At(0.0f, -0.75f), At(-0.03f, -1.05f), At(0.1f, -1.3f), 0.07f * r_, wood);
      break;
    case 9:
      PaintStem(At(0.0f, -0.9f), At(0.0f, -1.05f), At(0.0f, -1.18f), 0.07f * r_,
                Color::Rgb(0x8C, 0xB0, 0x52));
      // A short bar across the end of the stem makes a T.
      PaintStem(At(-0.22f, -1.2f), At(0.0f, -1.24f), At(0.22f, -1.2f), 0.06f * r_,
                Color::Rgb(0x8C, 0xB0, 0x52));
      break;
    case 10:
      // The crown: pointed leaves fanning out of the top.
      for (int i = -2; i <= 2; ++i) {
        // The middle leaf is the longest, from -0.82 to -1.44; the outer two lean by 0.76 radians
        // and are 0.46 long. The tips must stay inside the margin of 1.62.
        const float a = i * 0.38f, len = 0.62f - 0.08f * std::abs(i);
        const Vec2 from = At(std::sin(a) * 0.25f, -0.82f);
        const Vec2 to = At(std::sin(a) * (0.25f + len), -0.82f - std::cos(a) * len);
        // i % 2 is -1 or 1 for odd leaves, also left of the middle, so the two greens alternate.
        PaintLeaf(from, to, 0.13f * r_,
                  i % 2 ? Color::Rgb(0x4F, 0xA6, 0x44) : Color::Rgb(0x3F, 0x92, 0x3C));
      }
      break;
    case 11:
      PaintStem(At(0.0f, -0.9f), At(0.04f, -1.02f), At(0.12f, -1.08f), 0.05f * r_,
                Color::Rgb(0x6E, 0x8E, 0x3A));
      break;
    default:
      break;
  }
}

// Runs between the body and the shine. Small marks are dropped when their centre is too close to
// the edge, where the distance rises towards 0; larger shapes are intersected with the body
// instead. Kind 1 has no surface details.
void FruitPainter::SurfaceDetails() {
  auto body = [this](float x, float y) { return BodySdf(x, y); };
  switch (kind_) {
    case 2: {  // seeds in staggered rows
      const float step = 0.27f;
      for (int row = -4; row <= 4; ++row)
        for (int col = -4; col <= 4; ++col) {
          // Odd rows, negative ones included, move by half a step, which staggers the seeds.
          const float u = (col + (row % 2 ? 0.5f : 0.0f)) * step, v = row * step + 0.1f;
          const Vec2 s = At(u, v);
          // The second test keeps the top free for the calyx: row -3 would be at v = -0.71 and is
          // dropped, row -2 at -0.44 stays.
          if (BodySdf(s.x, s.y) > -0.12f * r_ || v < -0.55f) continue;
          // First a larger, darker dent set slightly lower, then the pale seed on top of it. Both
          // tilt with u, so seeds left and right of the middle lean opposite ways.
          FillNear(
              s, 0.09f * r_,
              [&](float x, float y) {
                return ArtKit::RotatedEllipse(x, y, {s.x, s.y + 0.01f * r_}, 0.05f * r_,
                                              0.075f * r_, u * 20);
              },
              Color{0.75f, 0.2f, 0.3f, 0.35f}, 0.02f * r_);
          FillNear(
              s, 0.06f * r_,
              [&](float x, float y) {
                return ArtKit::RotatedEllipse(x, y, s, 0.032f * r_, 0.052f * r_, u * 20);
              },
              Color::Rgb(0xFF, 0xF0, 0xB4));
        }
      break;
    }
    case 3: {  // a bunch of round grapes pressed together
      const std::array<Vec2, 10> grapes{{{0, 0},
                                         {-0.5f, -0.3f},
                                         {0.5f, -0.3f},
                                         {0, -0.58f},
                                         {-0.5f, 0.3f},
                                         {0.5f, 0.3f},
                                         {0, 0.58f},
                                         {-0.75f, 0.2f},
                                         {0.75f, 0.2f},
                                         {0.0f, 0.95f}}};
      // Painted from the last to the first, so the centre grape ends up on top and the outer ones
      // look tucked behind it.
      for (std::size_t i = grapes.size(); i-- > 0;) {
        const Vec2 g = At(grapes[i].x, grapes[i].y);
        const float gr = 0.36f * r_;
        auto grape = [&](float x, float y) {
          return shape::Intersect(shape::Circle(x, y, g.x, g.y, gr), body(x, y));
        };
        // The box leaves 0.2 * 0.36 = 0.072 radii around the grape, more than the 0.05 that the
        // dark rim's fill is given.
        const ArtKit::Box gb = ArtKit::Around(g, gr * 1.2f);
        p_.FillColor(grape, Color{0.3f, 0.15f, 0.45f, 0.35f}, gb.x0, gb.y0, gb.x1, gb.y1,
                     0.05f * r_);
        p_.Fill(
            [&](float x, float y) {
              return shape::Intersect(shape::Circle(x, y, g.x, g.y, gr * 0.93f), body(x, y));
            },
            [&](float x, float y) {
              // Measured from a point up and left of the grape's centre, so the light seems to
              // come from there. At the opposite rim t is about 0.89, well into the dark shade.
              const float t =
                  std::hypot(x - (g.x - gr * 0.35f), y - (g.y - gr * 0.35f)) / (1.6f * gr);
              return Mix(Mix(look_.light, look_.base, SmoothStep(0.0f, 0.55f, t)), look_.dark,
                         SmoothStep(0.6f, 1.0f, t));
            },
            gb.x0, gb.y0, gb.x1, gb.y1);
        FillNear(
            {g.x - gr * 0.38f, g.y - gr * 0.4f}, gr * 0.2f,
            [&](float x, float y) {
              return shape::Intersect(
                  shape::Circle(x, y, g.x - gr * 0.38f, g.y - gr * 0.4f, gr * 0.16f), body(x, y));
            },
            Color{1, 1, 1, 0.5f}, 0.04f * r_);
      }
      break;
    }
    case 4:
    case 5: {  // fine pores in the peel
      const float step = 0.16f;
      for (int row = -7; row <= 7; ++row)
        for (int col = -7; col <= 7; ++col) {
          // Each pore moves by up to 0.6 of a step. Neighbours therefore stay at least 0.4 * 0.16
          // = 0.064 radii apart along one axis, more than a pore's width of 0.044, and the pores
          // do not touch.
          const float u = (col + Hash(col, row, kind_) * 0.6f) * step,
                      v = (row + Hash(row, col, kind_) * 0.6f) * step;
          const Vec2 s = At(u, v);
          if (BodySdf(s.x, s.y) > -0.1f * r_) continue;
          FillNear(
              s, 0.025f * r_,
              [&](float x, float y) { return shape::Circle(x, y, s.x, s.y, 0.022f * r_); },
              Color{look_.dark.r, look_.dark.g, look_.dark.b, 0.35f}, 0.012f * r_);
        }
      if (kind_ == 5) {  // the lemon's two tips, a shade greener
        // The circles are centred just outside the body, at 1.02 radii, so the intersection leaves
        // a tinted cap at each end.
        for (float side : {-1.0f, 1.0f})
          FillShape(
              [&](float x, float y) {
                return shape::Intersect(
                    shape::Circle(x, y, c_.x + side * r_ * 1.02f, c_.y, 0.2f * r_), body(x, y));
              },
              Color{0.92f, 0.84f, 0.22f, 0.3f}, 0.08f * r_);
      }
      break;
    }
    case 6:  // a sunny yellow cheek (a red blush on green reads as a bruise)
      FillShape(
          [&](float x, float y) {
            return shape::Intersect(
                shape::Circle(x, y, c_.x + 0.35f * r_, c_.y + 0.2f * r_, 0.45f * r_), body(x, y));
          },
          Color{1.0f, 0.93f, 0.45f, 0.3f}, 0.25f * r_);
      break;
    case 7: {  // the peach's crease, curving down from the top
      FillShape(
          [&](float x, float y) {
            return shape::Intersect(ArtKit::Stem(x, y, At(0.05f, -0.95f), At(0.42f, -0.4f),
                                                 At(0.22f, 0.55f), 0.035f * r_),
                                    body(x, y));
          },
          Color{0.85f, 0.4f, 0.45f, 0.45f}, 0.05f * r_);
      // A wide, faint blush on the right side, laid over the crease as well.
      FillShape(
          [&](float x, float y) {
            return shape::Intersect(
                shape::Circle(x, y, c_.x + 0.45f * r_, c_.y - 0.1f * r_, 0.5f * r_), body(x, y));
          },
          Color{1.0f, 0.45f, 0.5f, 0.25f}, 0.3f * r_);
      break;
    }
    case 8: {  // the blueberry's bloom and its star-shaped crown
      // A thin pale veil over the whole body, painted before the crown so that the crown keeps its
      // full colour.
      FillShape(body, Color{0.85f, 0.9f, 1.0f, 0.12f});
      const Vec2 crown = At(0.0f, -0.55f);
      auto star = [&](float x, float y) {
        const float dx = x - crown.x, dy = y - crown.y;
        const float a = std::atan2(dy, dx);
        // Five points: the radius swings between 0.1 and 0.2 body radii. Scaling dy by 1.6
        // flattens the star, as if the crown were seen at a slant.
        const float rr = 0.2f * r_ * (0.75f + 0.25f * std::cos(5 * a));
        return std::hypot(dx, dy * 1.6f) - rr;
      };
      FillShape(star, Color::Rgb(0x2E, 0x42, 0x92), 0.02f * r_);
      // Adding 0.08 radii to the distance shrinks the star, so a darker centre is left inside a
      // lighter rim.
      FillShape([&](float x, float y) { return star(x, y) + 0.08f * r_; },
                Color::Rgb(0x22, 0x30, 0x70), 0.02f * r_);
      break;
    }
    case 9: {  // the melon's net: the edges between scattered cells
      const float cell = 0.3f * r_;
      p_.Fill(
          [&](float x, float y) {
            // The net stops 0.04 radii inside the edge. Pixels clearly outside return early, which
            // spares them the search through nine cells.
            const float inside = body(x, y) + 0.04f * r_;
            if (inside > 1) return inside;
            const float gx = (x - c_.x) / cell, gy = (y - c_.y) / cell;
            // floor rather than a plain cast, because the coordinates are negative left of and
            // above the centre; a cast would merge the two cells on either side of 0.
            const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
            float d1 = 1e9f, d2 = 1e9f;
            for (int j = -1; j <= 1; ++j)
              for (int i = -1; i <= 1; ++i) {
                // Each cell has one point, kept between 0.2 and 0.8 of its sides. A pixel is at
                // most 1.14 cells from its own cell's point and at least 1.2 from points two cells
                // away, so the nearest one is among these nine cells.
                const float px = ix + i + 0.2f + 0.6f * Hash(ix + i, iy + j, 9);
                const float py = iy + j + 0.2f + 0.6f * Hash(iy + j, ix + i, 19);
                const float d = std::hypot(gx - px, gy - py);
                if (d < d1) {
                  d2 = d1;
                  d1 = d;
                } else if (d < d2) {
                  d2 = d;
                }
              }
            // The two nearest points are equally far on the border between their cells, so d2 - d1
            // is 0 there and grows to both sides. Half of it approximates the distance to the
            // border; taking off 0.022 radii gives the line its width.
            return shape::Intersect((d2 - d1) * 0.5f * cell - 0.022f * r_, inside);
          },
          [&](float, float) {
            return Color{0.99f, 1.0f, 0.93f, 0.85f};
          },
          box_.x0, box_.y0, box_.x1, box_.y1);
      break;
    }
    case 10: {  // the pineapple's crosshatch with a dot in every diamond
      const float s = 0.3f * r_;
      p_.Fill(
          [&](float x, float y) {
            // u and v count the two sets of diagonals, with a line wherever one of them is whole.
            // One step of u is s along x but s * 0.7071 straight across the lines, hence that
            // factor in the distance.
            const float u = ((x - c_.x) + (y - c_.y)) / s, v = ((x - c_.x) - (y - c_.y)) / s;
            const float du = std::abs(u - std::round(u)), dv = std::abs(v - std::round(v));
            return shape::Intersect(std::min(du, dv) * s * 0.7071f - 0.02f * r_,
                                    body(x, y) + 0.03f * r_);
          },
          [&](float, float) {
            return Color{0.72f, 0.42f, 0.1f, 0.6f};
          },
          box_.x0, box_.y0, box_.x1, box_.y1);
      for (int i = -5; i <= 5; ++i)
        for (int j = -5; j <= 5; ++j) {
          // Half values of u and v are the middles of the diamonds, and the next line turns them
          // back into pixels: i = j = 0 gives a dot 0.15 radii right of the centre, at its height.
          const float u = i + 0.5f, v = j + 0.5f;
          const Vec2 d{c_.x + (u + v) * s / 2, c_.y + (u - v) * s / 2};
          if (BodySdf(d.x, d.y) > -0.1f * r_) continue;
          FillNear(
              d, 0.04f * r_,
              [&](float x, float y) { return shape::Circle(x, y, d.x, d.y, 0.035f * r_); },
              Color::Rgb(0xA8, 0x62, 0x16), 0.01f * r_);
        }
      break;
    }
    case 11: {  // stripes that follow the round of the melon, with a wobble
      p_.Fill(
          [&](float x, float y) {
            const float inside = body(x, y);
            if (inside > 1) return inside;
            const float nx = (x - c_.x) / r_, ny = (y - c_.y) / r_;
            // Half the width of a unit disc at this height. The lower limit keeps the division
            // below from reaching zero at the top and bottom.
            const float w = std::sqrt(std::max(1e-3f, 1 - ny * ny));
            // The longitude on a sphere, which makes the stripes narrower towards the sides. The
            // clamp is needed because pixels at the rim can give a ratio beyond 1, where asin has
            // no result.
            const float lon = std::asin(std::clamp(nx / w, -1.0f, 1.0f));
            const float band = Pi / 5.5f;
            // The visible half turn holds 5.5 bands, with a stripe centred on each whole phase.
            // The added 0.5 puts a gap on the middle line, and the sine makes the stripes wobble
            // with height.
            const float phase = lon / band + 0.5f + 0.16f * std::sin(ny * 15);
            // A stripe takes 0.38 of its band, 0.19 to each side.
            const float dist = std::abs(phase - std::round(phase)) - 0.19f;
            // Turns band units into pixels. In the middle of a body of 262.5 pixels radius a band
            // is about 150 pixels, so a stripe is about 57 wide. The minimum of 1 keeps the scale
            // from vanishing at the rim.
            const float pixels = std::max(1.0f, r_ * band * w * std::cos(lon));
            return shape::Intersect(dist * pixels, inside);
          },
          [&](float, float) { return Color::Rgb(0x1A, 0x66, 0x2B); }, box_.x0, box_.y0, box_.x1,
          box_.y1);
      break;
    }
    default:
      break;
  }
}

// Painted last, so these leaves lie over the body and its shine. For kinds 3, 4 and 6 the leaf
// joins a stem that BackDetails has already drawn.
void FruitPainter::FrontDetails() {
  switch (kind_) {
    case 2:  // the strawberry's green calyx
      for (int i = 0; i < 5; ++i) {
        const float a = -Pi / 2 + (i - 2) * 0.55f;
        const Vec2 from = At(0.0f, -0.82f);
        // The sine is negative here, so its factor of -0.3 turns the leaves downwards over the
        // fruit: the middle one ends at (0, -0.34), the outer ones at about 0.49 to each side and
        // -0.50.
        const Vec2 to = At(std::cos(a) * 0.55f, -0.82f + std::sin(a) * -0.3f + 0.18f);
        PaintLeaf(from, to, 0.14f * r_, Color::Rgb(0x52, 0xB4, 0x44));
      }
      // After the leaves, so that the stem rises out of the calyx in front of them.
      PaintStem(At(0.0f, -0.85f), At(0.0f, -1.0f), At(0.06f, -1.14f), 0.06f * r_,
                Color::Rgb(0x5E, 0xA0, 0x40));
      break;
    case 3:
      PaintLeaf(At(0.16f, -1.22f), At(0.78f, -1.05f), 0.2f * r_, Color::Rgb(0x6C, 0xB8, 0x4C));
      break;
    case 4:
      PaintLeaf(At(0.08f, -1.16f), At(0.78f, -1.14f), 0.19f * r_, Color::Rgb(0x4E, 0xA8, 0x46));
      break;
    case 6:
      PaintLeaf(At(0.08f, -1.18f), At(0.74f, -1.26f), 0.19f * r_, Color::Rgb(0x3E, 0x90, 0x38));
      break;
    case 7:
      // Both leaves grow from one point inside the body's top; the smaller, darker one is painted
      // second and overlaps the first at the base.
      PaintLeaf(At(0.02f, -0.9f), At(-0.6f, -1.28f), 0.2f * r_, Color::Rgb(0x58, 0xAE, 0x48));
      PaintLeaf(At(0.02f, -0.9f), At(0.3f, -1.3f), 0.14f * r_, Color::Rgb(0x4A, 0x9E, 0x40));
      break;
    default:
      break;
  }
}

}  // namespace zabo
