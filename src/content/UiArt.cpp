/*
 * Paints the panel, buttons, backdrop and icons from distance functions, which are negative inside
 * a shape, and hands them out as sprites. The Make functions draw a fresh picture each time,
 * layering fills from back to front: shadow first, then body, then highlights. The public
 * functions go through BakedArt::Kept with a key for each picture, so callers share the kept
 * sprite. RegisterResources ties resource paths to those same public functions, so loading by path
 * and calling directly lead to the same picture. In all pictures y grows downwards.
 */
#include "content/UiArt.h"

#include <cstring>
#include <map>
#include <string>

#include "platform/art/ArtKit.h"
#include "platform/art/BakedArt.h"
#include "platform/engine/Resources.h"

namespace zabo {
namespace {

// The pads are the room left for the shadows. The panel's shadow is moved down 8 with a softness
// of 14, 22 in all, within 26; the button's 6 and 9 make 15, within 16. A larger shadow needs a
// larger pad or it is cut off at the picture's edge.
constexpr float kPanelPad = 26, kPanelRadius = 44;
constexpr float kButtonPad = 16, kButtonRadius = 56;
const Color kShadow{0.42f, 0.24f, 0.12f, 1};

SpritePtr MakePanel() {
  const float pad = kPanelPad, r = kPanelRadius, inner = 40;
  // With these constants the picture is 2 * (26 + 44) + 40 = 180 pixels square, and the visible
  // box reaches 64 pixels each way from its centre at 90.
  const int size = static_cast<int>(2 * (pad + r) + inner);
  Painter p(size, size);
  const float half = size / 2.0f, body = half - pad;
  p.FillColor(
      [&](float x, float y) { return shape::RoundedBox(x, y, half, half + 8, body, body, r); },
      WithAlpha(kShadow, 0.2f), 0, 0, size, size, 14);
  p.Fill([&](float x, float y) { return shape::RoundedBox(x, y, half, half, body, body, r); },
         [&](float, float y) {
           return Mix(Color::Rgb(0xFF, 0xFC, 0xF6), Color::Rgb(0xFF, 0xF3, 0xE4),
                      SmoothStep(pad, size - pad, y));
         },
         0, 0, size, size);
  // A soft warm rim instead of an outline.
  p.FillColor(
      [&](float x, float y) {
        const float d = shape::RoundedBox(x, y, half, half, body, body, r);
        // Removing the same shape shrunk by 3 leaves a band 3 pixels wide just inside the edge.
        // The rim therefore doesn't widen the panel, and PanelInset stays true.
        return shape::Subtract(d, d + 3);
      },
      Color::Rgb(0xF2, 0xE0, 0xCA), 0, 0, size, size);
  // The nine-slice border must take in the pad and the whole corner, or the rounding would
  // stretch. Here it is 74, which leaves 180 - 148 = 32 pixels of straight edge to stretch.
  const float border = pad + r + 4;
  return Sprite::Create(p.Finish(), 100, {0.5f, 0.5f}, {border, border, border, border}, "Panel");
}

// Draws a button as a stack: shadow, a full-size body in the lip colour, a shorter face over it
// and a gloss. The picture is 2 * (16 + 56) + 24 = 168 pixels square, and only the three colours
// differ between styles.
SpritePtr MakeButton(Color top, Color bottom, Color lip) {
  const float pad = kButtonPad, r = kButtonRadius, inner = 24, lipHeight = 9;
  const int size = static_cast<int>(2 * (pad + r) + inner);
  Painter p(size, size);
  const float half = size / 2.0f, body = half - pad;
  p.FillColor(
      [&](float x, float y) { return shape::RoundedBox(x, y, half, half + 6, body, body, r); },
      WithAlpha(kShadow, 0.28f), 0, 0, size, size, 9);
  p.FillColor([&](float x, float y) { return shape::RoundedBox(x, y, half, half, body, body, r); },
              lip, 0, 0, size, size);
  // The face loses half the lip height in its half-height and moves up by the same half, so the
  // top edges coincide. The body spans 16 to 152 and the face 16 to 143, so 9 pixels of lip show
  // below.
  const float faceHalf = body - lipHeight / 2;
  p.Fill(
      [&](float x, float y) {
        return shape::RoundedBox(x, y, half, half - lipHeight / 2, body, faceHalf, r);
      },
      [&](float, float y) { return Mix(top, bottom, SmoothStep(pad, size - pad - lipHeight, y)); },
      0, 0, size, size);
  // Gloss along the top of the face.
  p.Fill(
      [&](float x, float y) { return shape::RoundedBox(x, y, half, pad + 22, body - 22, 12, 12); },
      [&](float, float y) {
        // Only the alpha changes, from 0.32 at y = 26 down to nothing at y = 52, so the gloss
        // melts into the face whatever its colour.
        return Color{1, 1, 1, 0.32f * (1 - SmoothStep(pad + 10, pad + 36, y))};
      },
      0, 0, size, size, 3);
  // 74 pixels on each side of 168 leave a middle of 20 to stretch. The border must stay larger
  // than pad plus radius, 72, to keep the corners whole.
  const float border = pad + r + 2;
  return Sprite::Create(p.Finish(), 100, {0.5f, 0.5f}, {border, border, border, border}, "Button");
}

SpritePtr MakeBackground() {
  const int w = 540, h = 960;
  Painter p(w, h);
  // A constant distance far below zero counts as deep inside everywhere, so the colour function
  // paints the whole picture.
  p.Fill([](float, float) { return -1e3f; },
         [&](float x, float y) {
           const Color top = Color::Rgb(0xFF, 0xF6, 0xE8), bottom = Color::Rgb(0xFF, 0xDF, 0xC8);
           Color c = Mix(top, bottom, SmoothStep(0, static_cast<float>(h), y));
           // The glow is centred at (270, 120). Scaling the vertical distance by 0.8 makes it an
           // upright oval, fading out 420 pixels to the side but 525 down.
           const float glow = 1 - SmoothStep(0, 420, std::hypot(x - w / 2.0f, (y - 120) * 0.8f));
           return Mix(c, Color::White(), 0.35f * glow);
         });
  // A faint lattice of dots and little rings, like a picture book's endpaper.
  const float step = 68;
  // Starting at -1 and running one step past the far edges lets marks that are partly outside show
  // at the borders.
  for (int row = -1; row * step < h + step; ++row)
    for (int col = -1; col * step < w + step; ++col) {
      // Odd rows shift by half a step, 34 pixels. Row -1 shifts too, since -1 % 2 is -1 and counts
      // as true.
      const float x = col * step + (row % 2 ? step / 2 : 0), y = row * step;
      // Dots and rings alternate along each row. Each fill is limited to a small box around its
      // mark, which must hold the whole shape: the dot's radius of 7 fits in 10, and the ring's
      // outer 9 + 2.2 fits in 14. Enlarge the box along with the mark.
      if ((row + col) % 2 == 0)
        p.FillColor([&](float px, float py) { return shape::Circle(px, py, x, y, 7); },
                    Color{1, 1, 1, 0.55f}, static_cast<int>(x - 10), static_cast<int>(y - 10),
                    static_cast<int>(x + 11), static_cast<int>(y + 11));
      else
        p.FillColor(
            [&](float px, float py) { return std::abs(shape::Circle(px, py, x, y, 9)) - 2.2f; },
            Color{0.96f, 0.7f, 0.55f, 0.22f}, static_cast<int>(x - 14), static_cast<int>(y - 14),
            static_cast<int>(x + 15), static_cast<int>(y + 15));
    }
  return Sprite::Create(p.Finish(), 100, {0.5f, 0.5f}, {}, "Background");
}

// --- icons --------------------------------------------------------------------------------

SpritePtr MakeCoin() {
  const int s = 128;
  Painter p(s, s);
  const float c = 64;
  p.FillColor([&](float x, float y) { return shape::Circle(x, y, c, c + 4, 54); },
              WithAlpha(kShadow, 0.25f), 0, 0, s, s, 5);
  p.FillColor([&](float x, float y) { return shape::Circle(x, y, c, c, 54); },
              Color::Rgb(0xE8, 0x9E, 0x1E), 0, 0, s, s);
  // The face sits 2 pixels above the coin's centre, so the darker rim is 6 pixels thick at the top
  // and 10 at the bottom, which gives the coin some depth.
  p.Fill([&](float x, float y) { return shape::Circle(x, y, c, c - 2, 46); },
         [&](float x, float y) {
           return Mix(Color::Rgb(0xFF, 0xE2, 0x6A), Color::Rgb(0xF7, 0xB5, 0x2A),
                      SmoothStep(20, 110, x * 0.3f + y * 0.7f));
         },
         0, 0, s, s);
  std::vector<Vec2> points;
  for (int i = 0; i < 10; ++i) {
    // Ten points at steps of 36 degrees, alternating between radius 25 and 11, make a five-pointed
    // star. Starting at -Pi / 2 puts the first point straight up, at (64, 41).
    const float a = -ArtKit::Pi / 2 + i * ArtKit::Pi / 5, r = i % 2 ? 11.0f : 25.0f;
    points.push_back({c + r * std::cos(a), c + 2 + r * std::sin(a)});
  }
  auto star = [&](float x, float y) { return shape::Polygon(x, y, points) - 2; };
  p.FillColor(star, Color::Rgb(0xE0, 0x92, 0x16), 0, 0, s, s, 1);
  ArtKit::Shine(
      p, [&](float x, float y) { return shape::Circle(x, y, c, c, 54); }, {c, c}, 54, {0, 0, s, s},
      0.8f);
  return Sprite::Create(p.Finish(), 100, {0.5f, 0.5f}, {}, "Coin");
}

SpritePtr MakeDiamond() {
  const int s = 128;
  Painter p(s, s);
  // The facets below repeat these corner coordinates, so moving a corner here means moving it
  // there too.
  const std::vector<Vec2> gem{{24, 46}, {44, 24}, {84, 24}, {104, 46}, {64, 108}};
  p.FillColor([&](float x, float y) { return shape::Polygon(x, y - 5, gem); },
              WithAlpha(kShadow, 0.25f), 0, 0, s, s, 5);
  p.Fill([&](float x, float y) { return shape::Polygon(x, y, gem); },
         [&](float x, float y) {
           return Mix(Color::Rgb(0x9E, 0xF0, 0xFF), Color::Rgb(0x3C, 0x9E, 0xF0),
                      SmoothStep(20, 110, y * 0.8f + x * 0.2f));
         },
         0, 0, s, s);
  // The two pale overlays are the facets: the whole crown above y = 46, then the middle triangle
  // below it. The lower side facets keep the plain gradient and so look darker.
  p.FillColor(
      [&](float x, float y) {
        return shape::Polygon(x, y, std::vector<Vec2>{{24, 46}, {44, 24}, {84, 24}, {104, 46}});
      },
      Color{1, 1, 1, 0.35f}, 0, 0, s, s);
  p.FillColor(
      [&](float x, float y) {
        return shape::Polygon(x, y, std::vector<Vec2>{{44, 46}, {84, 46}, {64, 108}});
      },
      Color{1, 1, 1, 0.22f}, 0, 0, s, s);
  return Sprite::Create(p.Finish(), 100, {0.5f, 0.5f}, {}, "Diamond");
}

SpritePtr MakeHeart() {
  const int s = 128;
  Painter p(s, s);
  // The heart is built in units of 50 pixels around (64, 70): two overlapping circles for the
  // lobes and a triangle for the tip, which reaches y = 117.5. The closing * 50 turns the distance
  // back into pixels; without it, softness and shading would read distances 50 times too small.
  auto heart = [](float x, float y) {
    const float u = (x - 64) / 50, v = (y - 70) / 50;
    const float a = shape::Circle(u, v, -0.5f, -0.35f, 0.55f),
                b = shape::Circle(u, v, 0.5f, -0.35f, 0.55f);
    const float tip =
        shape::Polygon(u, v, std::vector<Vec2>{{-1.02f, -0.2f}, {1.02f, -0.2f}, {0, 0.95f}});
    return shape::SmoothUnion(shape::Union(a, b), tip, 0.1f) * 50;
  };
  // Sampling at y - 5 moves the shape 5 pixels down, as the shadows of the diamond and the star
  // do.
  p.FillColor([&](float x, float y) { return heart(x, y - 5); }, WithAlpha(kShadow, 0.25f), 0, 0, s,
              s, 5);
  ArtKit::Body(p, heart, {64, 64}, 50, Color::Rgb(0xFF, 0xA4, 0xB8), Color::Rgb(0xFF, 0x5F, 0x84),
               Color::Rgb(0xD8, 0x3A, 0x64), {0, 0, s, s});
  ArtKit::Shine(p, heart, {64, 64}, 48, {0, 0, s, s}, 0.8f);
  return Sprite::Create(p.Finish(), 100, {0.5f, 0.5f}, {}, "Heart");
}

SpritePtr MakeStar() {
  const int s = 128;
  Painter p(s, s);
  std::vector<Vec2> star;
  for (int i = 0; i < 10; ++i) {
    // The same construction as the coin's star, with radii 54 and 24 around (64, 68). The - 4 in
    // `sdf` then grows the outline by 4 pixels, which rounds the points.
    const float a = -ArtKit::Pi / 2 + i * ArtKit::Pi / 5, r = i % 2 ? 24 : 54;
    star.push_back({64 + r * std::cos(a), 68 + r * std::sin(a)});
  }
  auto sdf = [&](float x, float y) { return shape::Polygon(x, y, star) - 4; };
  p.FillColor([&](float x, float y) { return sdf(x, y - 5); }, WithAlpha(kShadow, 0.25f), 0, 0, s,
              s, 5);
  ArtKit::Body(p, sdf, {64, 64}, 50, Color::Rgb(0xFF, 0xF0, 0x8A), Color::Rgb(0xFF, 0xC8, 0x30),
               Color::Rgb(0xF0, 0x9A, 0x18), {0, 0, s, s});
  return Sprite::Create(p.Finish(), 100, {0.5f, 0.5f}, {}, "Star");
}

SpritePtr MakeRestart() {
  const int s = 128;
  Painter p(s, s);
  p.FillColor(
      [](float x, float y) {
        // Taking the absolute distance and subtracting 9 turns a circle into a band 18 pixels
        // thick, here between radius 27 and 45. Other icons make their rings the same way.
        const float ring = std::abs(shape::Circle(x, y, 64, 66, 36)) - 9;
        // A wedge from the ring's centre opens its upper right. The arrowhead is filled separately
        // afterwards, because it lies partly in the wedge and would be cut away with it.
        const float gap =
            shape::Polygon(x, y, std::vector<Vec2>{{64, 66}, {100, 10}, {128, 10}, {128, 60}});
        return shape::Subtract(ring, gap);
      },
      Color::White(), 0, 0, s, s);
  p.FillColor(
      [](float x, float y) {
        return shape::Polygon(x, y, std::vector<Vec2>{{76, 14}, {112, 34}, {80, 56}}) - 3;
      },
      Color::White(), 0, 0, s, s);
  return Sprite::Create(p.Finish(), 100, {0.5f, 0.5f}, {}, "Restart");
}

SpritePtr MakeClose() {
  const int s = 128;
  Painter p(s, s);
  p.FillColor(
      [](float x, float y) {
        return shape::Union(shape::Capsule(x, y, {34, 34}, {94, 94}, 10),
                            shape::Capsule(x, y, {94, 34}, {34, 94}, 10));
      },
      Color::White(), 0, 0, s, s);
  return Sprite::Create(p.Finish(), 100, {0.5f, 0.5f}, {}, "Close");
}

SpritePtr MakeMusic() {
  const int s = 128;
  Painter p(s, s);
  p.FillColor(
      [](float x, float y) {
        // Each stem starts 14 pixels right of and 2 above the centre of its note head, and the
        // beam's slant follows the stem tops at y = 30 and y = 20. Move a head, its stem and the
        // beam's end together.
        const float heads = shape::Union(ArtKit::RotatedEllipse(x, y, {40, 94}, 17, 12, -20),
                                         ArtKit::RotatedEllipse(x, y, {90, 84}, 17, 12, -20));
        const float stems = shape::Union(shape::Capsule(x, y, {54, 92}, {54, 30}, 5),
                                         shape::Capsule(x, y, {104, 82}, {104, 20}, 5));
        const float beam =
            shape::Polygon(x, y, std::vector<Vec2>{{50, 26}, {108, 14}, {108, 32}, {50, 44}});
        return shape::Union(shape::Union(heads, stems), beam);
      },
      Color::White(), 0, 0, s, s);
  return Sprite::Create(p.Finish(), 100, {0.5f, 0.5f}, {}, "Music");
}

SpritePtr MakeSound() {
  const int s = 128;
  Painter p(s, s);
  p.FillColor(
      [](float x, float y) {
        const float body =
            shape::Polygon(
                x, y,
                std::vector<Vec2>{{18, 48}, {38, 48}, {66, 22}, {66, 106}, {38, 80}, {18, 80}}) -
            3;
        // Intersecting with 74 - x keeps only what lies right of x = 74, which turns the ring into
        // an arc facing away from the speaker. The limits on |y - 64| below then trim the arcs to
        // 26 and 40 pixels above and below the middle.
        const float wave1 = shape::Intersect(std::abs(shape::Circle(x, y, 66, 64, 22)) - 5, 74 - x);
        const float wave2 = shape::Intersect(std::abs(shape::Circle(x, y, 66, 64, 42)) - 5, 76 - x);
        return shape::Union(body, shape::Union(shape::Intersect(wave1, std::abs(y - 64) - 26),
                                               shape::Intersect(wave2, std::abs(y - 64) - 40)));
      },
      Color::White(), 0, 0, s, s);
  return Sprite::Create(p.Finish(), 100, {0.5f, 0.5f}, {}, "Sound");
}

SpritePtr MakeItemIcon() {  // a little gift box with a bow: the item button
  const int s = 128;
  Painter p(s, s);
  p.FillColor(
      [](float x, float y) {
        const float box = shape::Union(shape::RoundedBox(x, y, 64, 84, 38, 28, 7),
                                       shape::RoundedBox(x, y, 64, 50, 46, 11, 6));
        const float ribbon = std::abs(x - 64) - 4;  // the ribbon shows as a gap down the middle
        // The box spans y 56 to 112 and the lid 39 to 61, so they overlap. This cut from 60.5 to
        // 65.5 is what parts them.
        const float lidGap = std::abs(y - 63) - 2.5f;
        return shape::Subtract(shape::Subtract(box, ribbon), lidGap);
      },
      Color::White(), 0, 0, s, s);
  // The bow is a second fill because its knot sits at x = 64, where the ribbon cut would remove
  // its middle.
  p.FillColor(
      [](float x, float y) {
        const float left = std::abs(ArtKit::RotatedEllipse(x, y, {48, 28}, 15, 9, 25)) - 4;
        const float right = std::abs(ArtKit::RotatedEllipse(x, y, {80, 28}, 15, 9, -25)) - 4;
        return shape::Union(shape::Union(left, right), shape::Circle(x, y, 64, 34, 6));
      },
      Color::White(), 0, 0, s, s);
  return Sprite::Create(p.Finish(), 100, {0.5f, 0.5f}, {}, "Item");
}

SpritePtr MakeLock() {  // a padlock: a round shackle over a body with a keyhole
  const int s = 128;
  Painter p(s, s);
  p.FillColor(
      [](float x, float y) {
        // Only the ring above y = 62 is kept. The straight legs carry on from y = 48 to 70, and
        // the body starts at y = 54, so the parts overlap without a seam.
        const float shackle =
            shape::Intersect(std::abs(shape::Circle(x, y, 64, 50, 26)) - 8, y - 62);
        const float legs =
            shape::Intersect(std::abs(std::abs(x - 64) - 26) - 8, shape::Intersect(y - 70, 48 - y));
        const float body = shape::RoundedBox(x, y, 64, 86, 42, 32, 10);
        const float keyhole =
            shape::Union(shape::Circle(x, y, 64, 80, 9), shape::RoundedBox(x, y, 64, 94, 4, 12, 3));
        // The keyhole is subtracted last, from the joined shape, so that it stays see-through.
        return shape::Subtract(shape::Union(shape::Union(shackle, legs), body), keyhole);
      },
      Color::White(), 0, 0, s, s);
  return Sprite::Create(p.Finish(), 100, {0.5f, 0.5f}, {}, "Lock");
}

}  // namespace

// Returns the very constant the picture is drawn with, so layouts that use it follow a change of
// the pad.
float UiArt::PanelInset() {
  return kPanelPad;
}
float UiArt::ButtonInset() {
  return kButtonPad;
}

SpritePtr UiArt::Panel() {
  return BakedArt::Kept("ui Panel", MakePanel);
}
// The three styles share one maker, so the key is what tells their kept pictures apart. A new
// style needs a key of its own.
SpritePtr UiArt::ButtonPrimary() {
  return BakedArt::Kept("ui ButtonPrimary", [] {
    return MakeButton(Color::Rgb(0xFF, 0xA0, 0x64), Color::Rgb(0xFF, 0x74, 0x4E),
                      Color::Rgb(0xDE, 0x55, 0x3A));
  });
}
SpritePtr UiArt::ButtonSecondary() {
  return BakedArt::Kept("ui ButtonSecondary", [] {
    return MakeButton(Color::Rgb(0x6E, 0xDB, 0xC2), Color::Rgb(0x36, 0xB8, 0xA2),
                      Color::Rgb(0x24, 0x92, 0x82));
  });
}
SpritePtr UiArt::ButtonLight() {
  return BakedArt::Kept("ui ButtonLight", [] {
    return MakeButton(Color::Rgb(0xFF, 0xFD, 0xF7), Color::Rgb(0xFF, 0xEE, 0xDA),
                      Color::Rgb(0xEC, 0xD2, 0xB4));
  });
}
SpritePtr UiArt::Background() {
  return BakedArt::Kept("ui Background", MakeBackground);
}

// An unknown name gives nullptr and keeps nothing. `name` itself must not be null, because the
// lookup builds a std::string from it. A new icon needs an entry here and in the list in
// RegisterResources.
SpritePtr UiArt::Icon(const char* name) {
  static const std::map<std::string, SpritePtr (*)()> makers{
      {"Coin", MakeCoin},   {"Diamond", MakeDiamond}, {"Heart", MakeHeart},
      {"Star", MakeStar},   {"Restart", MakeRestart}, {"Close", MakeClose},
      {"Music", MakeMusic}, {"Sound", MakeSound},     {"Item", MakeItemIcon},
      {"Lock", MakeLock}};
  auto it = makers.find(name);
  if (it == makers.end()) return nullptr;
  return BakedArt::Kept(std::string("ui Icon/") + name, it->second);
}

void UiArt::RegisterResources(Resources& resources) {
  // What gets registered is the function, not a finished sprite.
  auto add = [&](const std::string& path, SpritePtr (*make)()) {
    resources.Register<Sprite>(path, make);
  };
  add("Textures/UI/Panel", &UiArt::Panel);
  add("Textures/UI/ButtonPrimary", &UiArt::ButtonPrimary);
  add("Textures/UI/ButtonSecondary", &UiArt::ButtonSecondary);
  add("Textures/UI/ButtonLight", &UiArt::ButtonLight);
  add("Textures/UI/Background", &UiArt::Background);
  // The lambda copies only the pointer, which stays valid after the loop because it points to a
  // string literal. A name missing from the map in Icon would register a path that yields nullptr.
  for (const char* name :
       {"Coin", "Diamond", "Heart", "Star", "Restart", "Close", "Music", "Sound", "Item", "Lock"})
    resources.Register<Sprite>(std::string("Textures/Icons/") + name,
                               [name] { return Icon(name); });
}

}  // namespace zabo
