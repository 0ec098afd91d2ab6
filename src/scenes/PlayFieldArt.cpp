#include "scenes/PlayFieldArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "platform/art/BakedArt.h"
#include "platform/render/CanvasShape.h"
#include "platform/render/Painter.h"
#include "platform/render/ReadyPictures.h"

namespace zabo {
namespace {

int Pixels(float units) {
  return std::max(1, static_cast<int>(std::lround(units * PlayFieldArt::kPixelsPerUnit)));
}

// The picture is read (or painted) when it is first drawn: a run that never draws never reads it.
// The baker paints it at build time; a picture of this name depends on its size alone, so every
// game's field shows the one picture of the run (its texture is made once, before the first game).
SpritePtr Lazy(int w, int h, std::function<void(Painter&)> paint, std::string name,
               float pixelsPerUnit = PlayFieldArt::kPixelsPerUnit, Vec2 pivot = {0.5f, 0.5f}) {
  const std::string key = "field " + name + " " + std::to_string(w) + "x" + std::to_string(h);
  return BakedArt::Kept(key, [=] {
    return Sprite::Lazy(
        w, h,
        [w, h, paint] {
          Painter p(w, h);
          paint(p);
          return p.Finish();
        },
        pixelsPerUnit, pivot, {}, name);
  });
}

}  // namespace

SpritePtr PlayFieldArt::Background() {
  // Drawn at a quarter of the canvas and stretched: a soft gradient needs no more. Of the
  // canvas's shape, so that its dots stay round on any screen; one for each shape seen.
  static std::map<std::pair<int, int>, SpritePtr> cache;
  const Vec2 canvas = CanvasShape::Size();
  const int w = std::max(1, static_cast<int>(std::lround(canvas.x / 4)));
  const int h = std::max(1, static_cast<int>(std::lround(canvas.y / 4)));
  SpritePtr& sprite = cache[{w, h}];
  if (!sprite)
    sprite = Lazy(
        w, h,
        [w, h](Painter& p) {
          const Color top = Color::Rgb(0xFF, 0xF4, 0xE4), bottom = Color::Rgb(0xFD, 0xDC, 0xC4);
          p.Fill([](float, float) { return -1.0f; },
                 [&](float, float y) { return Mix(top, bottom, y / h); });
          // A faint pattern of dots in staggered rows.
          const Color dot = Color::Rgb(0xF2, 0xC0, 0xA0, 0.35f);
          for (int row = 0; row * 24 < h + 24; ++row)
            for (int col = 0; col * 24 < w + 24; ++col) {
              const float cx = col * 24.0f + (row % 2 ? 12 : 0), cy = row * 24.0f;
              p.FillColor([&](float x, float y) { return shape::Circle(x, y, cx, cy, 2.2f); }, dot,
                          static_cast<int>(cx) - 4, static_cast<int>(cy) - 4,
                          static_cast<int>(cx) + 5, static_cast<int>(cy) + 5);
            }
        },
        "Play background", 100);
  return sprite;
}

SpritePtr PlayFieldArt::Wood(float widthUnits, float heightUnits) {
  static std::map<std::pair<int, int>, SpritePtr> cache;
  const int w = Pixels(widthUnits), h = Pixels(heightUnits);
  SpritePtr& sprite = cache[{w, h}];
  if (sprite) return sprite;
  sprite = Lazy(
      w, h,
      [w, h](Painter& p) {
        const float radius = std::min(w, h) * 0.35f;
        auto body = [&](float x, float y) {
          return shape::RoundedBox(x, y, w / 2.0f, h / 2.0f, w / 2.0f - 1, h / 2.0f - 1, radius);
        };
        const Color light = Color::Rgb(0xE8, 0xB5, 0x7E), dark = Color::Rgb(0xC4, 0x84, 0x4C);
        p.Fill(body, [&](float x, float y) {
          // Grain: gentle bands along the long side, a little wavy.
          const float along = w > h ? y : x, across = w > h ? x : y;
          const float grain =
              0.5f + 0.5f * std::sin(along * 0.55f + std::sin(across * 0.035f) * 2.5f);
          return Mix(light, dark, 0.25f + 0.35f * grain);
        });
        // A highlight along the top or the left edge, so the wood looks rounded.
        p.FillColor(
            [&](float x, float y) {
              return std::max(body(x, y), w > h ? y - h * 0.3f : x - w * 0.3f);
            },
            Color::Rgb(0xFF, 0xE3, 0xBC, 0.45f), 0, 0, w, h, 1.5f);
      },
      "Wood");
  return sprite;
}

SpritePtr PlayFieldArt::Glass(float widthUnits, float heightUnits) {
  const int w = Pixels(widthUnits), h = Pixels(heightUnits);
  return Lazy(
      w, h,
      [w, h](Painter& p) {
        p.Fill(
            [&](float x, float y) {
              return shape::RoundedBox(x, y, w / 2.0f, h / 2.0f, w / 2.0f, h / 2.0f, 18);
            },
            [&](float, float y) {
              return Mix(Color::Rgb(0xFF, 0xFF, 0xFF, 0.55f), Color::Rgb(0xFF, 0xEE, 0xDD, 0.7f),
                         y / h);
            });
        // Two soft reflections slanting across the glass.
        for (float offset : {0.18f, 0.26f})
          p.FillColor(
              [&](float x, float y) {
                const float d = (x - w * offset) + (y - h * 0.1f) * 0.12f;
                return std::abs(d) - w * 0.018f;
              },
              Color::Rgb(0xFF, 0xFF, 0xFF, 0.35f), 0, 0, w, h, 2);
      },
      "Glass");
}

SpritePtr PlayFieldArt::ZoneLine(float widthUnits) {
  const int w = Pixels(widthUnits), h = 14;
  return Lazy(
      w, h,
      [w](Painter& p) {
        // Dashes with round ends.
        for (float x = 10; x < w - 6; x += 34)
          p.FillColor(
              [&](float px, float py) {
                return shape::Capsule(px, py, {x, h / 2.0f}, {std::min(x + 18, w - 8.0f), h / 2.0f},
                                      4.5f);
              },
              Color::White());
      },
      "Zone line");
}

SpritePtr PlayFieldArt::Guide(float heightUnits) {
  const int w = 16, h = Pixels(heightUnits);
  return Lazy(w, h,
              [h](Painter& p) {
                p.Fill([&](float x, float) { return std::abs(x - w / 2.0f) - 3; },
                       [&](float, float y) {
                         return Color{1, 1, 1, 0.75f * (1 - 0.6f * y / h)};
                       },
                       1.5f);
              },
              "Guide", kPixelsPerUnit, {0.5f, 0.0f});
}

SpritePtr PlayFieldArt::Ring() {
  static SpritePtr sprite = [] {
    constexpr int s = 100;
    SpritePtr ring = Lazy(
        s, s,
        [](Painter& p) {
          p.FillColor(
              [&](float x, float y) {
                return std::abs(shape::Circle(x, y, s / 2.0f, s / 2.0f, 42)) - 5;
              },
              Color::White(), 0, 0, s, s, 1.5f);
        },
        "Merge ring");
    ring->SetTurnFree();
    // Shown first at the first merge, in the middle of a game.
    ReadyPictures::Keep({ring});
    return ring;
  }();
  return sprite;
}

SpritePtr PlayFieldArt::RetryIcon() {
  static SpritePtr sprite = [] {
    constexpr int s = 96;
    return Lazy(
        s, s,
        [](Painter& p) {
          const float c = s / 2.0f, r = 28, thick = 7;
          // Three quarters of a ring, open at the top right, with an arrow head at its end.
          p.FillColor(
              [&](float x, float y) {
                const float ring = std::abs(shape::Circle(x, y, c, c, r)) - thick;
                // The open quarter: the distance to the two cut lines, as a soft edge.
                const float cut = std::min(x - c, c - y);
                return std::max(ring, cut);
              },
              Color::White(), 0, 0, s, s);
          const Vec2 tip{c + 2, c - r - 16}, a{c + 2, c - r + 16}, b{c + 20, c - r};
          auto side = [](Vec2 p0, Vec2 p1, float x, float y) {
            return ((p1.x - p0.x) * (y - p0.y) - (p1.y - p0.y) * (x - p0.x)) /
                   std::hypot(p1.x - p0.x, p1.y - p0.y);
          };
          p.FillColor(
              [&](float x, float y) {
                const float s1 = side(tip, b, x, y), s2 = side(b, a, x, y), s3 = side(a, tip, x, y);
                return std::min(std::max({s1, s2, s3}),
                                std::max({-s1, -s2, -s3}));  // either winding
              },
              Color::White(), 0, 0, s, s);
        },
        "Retry icon", 100);
  }();
  return sprite;
}

}  // namespace zabo
