/*
 * Paints the four item icons as code and hands them out as sprites by item type, 1 to 4. Each
 * painter describes its shapes as signed distances, negative inside, and lays them on one canvas
 * from back to front, so the order of the fills decides what hides what. Icon picks the painter by
 * type and keeps the finished sprite in a static cache. Registration ties a resource path to a
 * callback into Icon, so the pictures share that cache whatever path they are reached by.
 */
#include "content/ItemArt.h"

#include <array>
#include <stdexcept>

#include "platform/art/ArtKit.h"
#include "platform/art/BakedArt.h"
#include "platform/engine/Resources.h"

namespace zabo {
namespace {

// The shapes below use fixed pixel positions on this canvas, such as a centre at 96, so changing
// the size would not scale the pictures with it.
constexpr int kSize = 192;
constexpr ArtKit::Box kAll{0, 0, kSize, kSize};

SpritePtr Mustard() {
  Painter p(kSize, kSize);
  // A squeeze tube, leaning a little: yellow body, crimped end, white cap.
  const float lean = -24;
  // Turns a pixel into the tube's own axes around (96, 100): u runs across the tube and v along
  // it, with the cap at negative v. The point u 0, v -52 in the cap lies near pixel (75, 52), up
  // and to the left.
  auto local = [&](float x, float y, float& u, float& v) {
    const float a = lean * ArtKit::Pi / 180, cs = std::cos(a), sn = std::sin(a);
    const float dx = x - 96, dy = y - 100;
    u = dx * cs + dy * sn;
    v = -dx * sn + dy * cs;
  };
  auto tube = [&](float x, float y) {
    float u, v;
    local(x, y, u, v);
    // The half width is 30 up to v -40, 34 at v 5 and 38 from v 50 on, just short of the crimp's
    // 40.
    const float halfWidth = 30 + 8 * SmoothStep(-40, 50, v);  // wider towards the crimped end
    return shape::RoundedBox(u, v, 0, 8, halfWidth, 52, 16);
  };
  auto crimp = [&](float x, float y) {
    float u, v;
    local(x, y, u, v);
    return shape::RoundedBox(u, v, 0, 66, 40, 9, 4);
  };
  auto cap = [&](float x, float y) {
    float u, v;
    local(x, y, u, v);
    return shape::Union(shape::RoundedBox(u, v, 0, -52, 18, 12, 5),
                        shape::RoundedBox(u, v, 0, -70, 8, 10, 4));
  };
  ArtKit::Halo(
      p,
      [&](float x, float y) {
        return shape::Union(tube(x, y), shape::Union(crimp(x, y), cap(x, y)));
      },
      kAll, 8, 0.25f);
  ArtKit::Body(p, tube, {96, 100}, 60, Color::Rgb(0xFF, 0xEE, 0x8A), Color::Rgb(0xF7, 0xC8, 0x38),
               Color::Rgb(0xD8, 0x9A, 0x1C), kAll);
  p.FillColor(crimp, Color::Rgb(0xE3, 0xA8, 0x24), 0, 0, kSize, kSize);
  p.FillColor(
      [&](float x, float y) {
        float u, v;
        local(x, y, u, v);
        return shape::Intersect(crimp(x, y) + 2, std::abs(std::fmod(u + 400, 12.0f) - 6) - 1.5f);
      },
      Color{0.75f, 0.5f, 0.1f, 0.5f}, 0, 0, kSize, kSize);
  // A label band with a soft red stripe.
  p.FillColor(
      [&](float x, float y) {
        float u, v;
        local(x, y, u, v);
        // The band covers v -4 to 24 and the stripe below v 6 to 14; both are cut by the tube's
        // outline, drawn in by one pixel.
        return shape::Intersect(tube(x, y) + 1, std::abs(v - 10) - 14);
      },
      Color::Rgb(0xFF, 0xF8, 0xE8), 0, 0, kSize, kSize);
  p.FillColor(
      [&](float x, float y) {
        float u, v;
        local(x, y, u, v);
        return shape::Intersect(tube(x, y) + 1, std::abs(v - 10) - 4);
      },
      Color::Rgb(0xE8, 0x5A, 0x3C), 0, 0, kSize, kSize);
  ArtKit::Body(p, cap, {96, 40}, 30, Color::White(), Color::Rgb(0xF4, 0xEE, 0xE6),
               Color::Rgb(0xD8, 0xCC, 0xC0), kAll);
  ArtKit::Shine(p, tube, {96, 100}, 55, kAll, 0.8f);
  return Sprite::Create(p.Finish(), 100, {0.5f, 0.5f}, {}, "Karashi");
}

SpritePtr ChiliFlakes() {
  Painter p(kSize, kSize);
  // A glossy red pepper curving down, with flakes scattered below it.
  auto pepper = [](float x, float y) {
    // The pepper is the union of 16 capsules along a curve from (60, 62) to (140, 132), with radii
    // falling from about 28 to 7.2.
    float best = 1e9f;
    Vec2 prev{60, 62};
    for (int i = 1; i <= 16; ++i) {
      const float t = i / 16.0f;
      const Vec2 q{60 + 80 * t, 62 + 70 * t * t};
      best = std::min(best, shape::Capsule(x, y, prev, q, 26 * (1 - 0.8f * t * t) + 2));
      prev = q;
    }
    return best;
  };
  for (int i = 0; i < 14; ++i) {
    // The remainders scatter the flakes the same way on every run: flake 3 lands at (59, 147).
    // They are painted before the pepper, which covers any it touches.
    const float fx = 30 + std::fmod(i * 53.0f, 130), fy = 140 + std::fmod(i * 29.0f, 40);
    const Color flake = i % 3 ? Color::Rgb(0xE8, 0x4A, 0x2A) : Color::Rgb(0xF5, 0x9A, 0x2A);
    p.FillColor(
        [&](float x, float y) {
          return ArtKit::RotatedEllipse(x, y, {fx, fy}, 6, 3.5f, i * 37.0f);
        },
        flake, 0, 0, kSize, kSize);
  }
  ArtKit::Halo(p, pepper, kAll, 8, 0.25f);
  ArtKit::Body(p, pepper, {90, 80}, 55, Color::Rgb(0xFF, 0x8A, 0x70), Color::Rgb(0xE8, 0x32, 0x2A),
               Color::Rgb(0xA8, 0x18, 0x1C), kAll);
  p.FillColor(
      [](float x, float y) {
        return shape::Union(ArtKit::Stem(x, y, {52, 52}, {36, 36}, {44, 18}, 7),
                            shape::RoundedBox(x, y, 56, 56, 22, 12, 10));
      },
      Color::Rgb(0x5A, 0xA8, 0x3E), 0, 0, kSize, kSize);
  ArtKit::Shine(p, pepper, {84, 72}, 50, kAll, 0.9f);
  return Sprite::Create(p.Finish(), 100, {0.5f, 0.5f}, {}, "Shichimi");
}

SpritePtr Miso() {
  Painter p(kSize, kSize);
  // A small wooden tub with two bands, heaped with brown miso.
  auto tub = [](float x, float y) {
    // The tub narrows downwards, from a half width of about 64 at its top to 54 at its base.
    const float halfWidth = 62 - (y - 96) * 0.12f;
    return shape::RoundedBox(x, y, 96, 124, std::max(halfWidth, 1.0f), 42, 10);
  };
  auto mound = [](float x, float y) {
    return shape::SmoothUnion(shape::Ellipse(x, y, 96, 84, 60, 30),
                              shape::Ellipse(x, y, 88, 66, 30, 22), 12);
  };
  ArtKit::Halo(
      p, [&](float x, float y) { return shape::Union(tub(x, y), mound(x, y)); }, kAll, 8, 0.25f);
  // The mound goes on before the tub, whose front then hides its lower part.
  ArtKit::Body(p, mound, {96, 80}, 60, Color::Rgb(0xD8, 0x9A, 0x5E), Color::Rgb(0xB0, 0x6C, 0x36),
               Color::Rgb(0x80, 0x48, 0x22), kAll);
  p.Fill(
      tub,
      [](float x, float y) {
        // A seam 2 pixels wide, 15% darker, falls every 22 pixels: x 7 gives 407, remainder 11.
        const float plank = std::abs(std::fmod(x + 400, 22.0f) - 11) < 1 ? 0.85f : 1.0f;
        const Color wood =
            Mix(Color::Rgb(0xF0, 0xC4, 0x8C), Color::Rgb(0xC8, 0x8E, 0x58), SmoothStep(80, 170, y));
        return Color{wood.r * plank, wood.g * plank, wood.b * plank, 1};
      },
      0, 0, kSize, kSize);
  for (float band : {106.0f, 146.0f})
    p.FillColor([&](float x,
                    float y) { return shape::Intersect(tub(x, y) + 0.5f, std::abs(y - band) - 5); },
                Color::Rgb(0x8E, 0x5A, 0x30), 0, 0, kSize, kSize);
  ArtKit::Shine(p, mound, {96, 84}, 56, kAll, 0.6f);
  return Sprite::Create(p.Finish(), 100, {0.5f, 0.5f}, {}, "Miso");
}

SpritePtr Yuzu() {
  Painter p(kSize, kSize);
  // Bumpy yellow peel: the outline wobbles a little and the skin is dotted.
  auto body = [](float x, float y) {
    const float dx = x - 96, dy = y - 104, a = std::atan2(dy, dx);
    // The whole-number multiples of the angle make the outline meet itself without a step where
    // atan2 jumps from pi to -pi.
    return std::hypot(dx, dy) - 62 * (1 + 0.025f * std::sin(9 * a) + 0.02f * std::sin(5 * a + 1));
  };
  ArtKit::Halo(p, body, kAll, 8, 0.25f);
  ArtKit::Body(p, body, {96, 104}, 62, Color::Rgb(0xFF, 0xF2, 0x8E), Color::Rgb(0xF8, 0xCC, 0x2E),
               Color::Rgb(0xDC, 0x98, 0x18), kAll);
  for (int i = 0; i < 60; ++i) {
    // The square root spreads the dots evenly over the disc instead of crowding the middle; the
    // largest radius, about 51.8, keeps them inside the wobbling edge.
    const float a = i * 2.39996f, r = 52 * std::sqrt((i + 0.5f) / 60);
    const float px = 96 + r * std::cos(a), py = 104 + r * std::sin(a);
    p.FillColor([&](float x, float y) { return shape::Circle(x, y, px, py, 2.4f); },
                Color{0.8f, 0.55f, 0.1f, 0.35f}, 0, 0, kSize, kSize, 1);
  }
  p.FillColor([](float x, float y) { return shape::Circle(x, y, 96, 44, 7); },
              Color::Rgb(0x7A, 0x8A, 0x3A), 0, 0, kSize, kSize);
  p.Fill(
      [](float x, float y) {
        return ArtKit::Leaf(x, y, {100, 42}, {158, 22}, 17);
      },
      [](float, float) { return Color::Rgb(0x4E, 0xA8, 0x46); }, 0, 0, kSize, kSize);
  ArtKit::Shine(p, body, {96, 104}, 62, kAll, 0.9f);
  return Sprite::Create(p.Finish(), 100, {0.5f, 0.5f}, {}, "Yuzu");
}

// Must run before a type is used as an index, since the tables hold four entries starting at type
// 1.
void Check(int itemType) {
  if (itemType < 1 || itemType > 4)
    throw std::out_of_range("item type " + std::to_string(itemType) + " is not between 1 and 4");
}

}  // namespace

SpritePtr ItemArt::Icon(int itemType) {
  Check(itemType);
  static std::array<SpritePtr, 4> cache;
  static constexpr SpritePtr (*makers[4])() = {Mustard, ChiliFlakes, Miso, Yuzu};
  SpritePtr& icon = cache[itemType - 1];
  // An empty slot means not made yet. If making the sprite throws, the slot stays empty and the
  // next call tries again.
  if (!icon) icon = BakedArt::Made("item " + std::to_string(itemType), makers[itemType - 1]);
  return icon;
}

std::string ItemArt::FileName(int itemType) {
  Check(itemType);
  // The order must match the makers in Icon, or a path would show another item's picture.
  static const char* names[4] = {"Karashi", "Shichimi", "Miso", "Yuzu"};
  return names[itemType - 1];
}

void ItemArt::RegisterAs(Resources& resources, const std::string& fileName, int itemType) {
  Check(itemType);
  // The type is captured by value because the callback can outlive this call.
  resources.Register<Sprite>("Textures/Items/" + fileName, [itemType] { return Icon(itemType); });
}

void ItemArt::RegisterResources(Resources& resources) {
  // A further item type needs this bound, the one in Check, the cache size and both tables
  // extended together.
  for (int type = 1; type <= 4; ++type) RegisterAs(resources, FileName(type), type);
}

}  // namespace zabo
