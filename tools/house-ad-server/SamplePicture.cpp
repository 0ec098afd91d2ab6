// Paints the sample folder's picture with the game's own painter: three glossy marbles on a warm
// gradient, for the made-up app that the sample record advertises.
//   house-ad-sample-picture FILE.png
#include <iostream>

#include "platform/render/Painter.h"

int main(int argc, char** argv) {
  using namespace zabo;
  if (argc != 2) {
    std::cerr << "usage: house-ad-sample-picture FILE.png\n";
    return 2;
  }
  constexpr int kWidth = 640, kHeight = 400;
  Painter p(kWidth, kHeight);
  const Color top = Color::Rgb(0xFF, 0xE3, 0xC4), bottom = Color::Rgb(0xFF, 0xB8, 0x9A);
  // The box is given by its centre and half sizes, so 320, 200 twice covers the whole 640 by 400
  // picture, with corners rounded by 48. Because y is a float, y / kHeight is a fraction and not
  // an integer division.
  p.Fill([](float x, float y) { return shape::RoundedBox(x, y, 320, 200, 320, 200, 48); },
         [&](float, float y) { return Mix(top, bottom, y / kHeight); });
  struct Marble {
    float x, y, r;
    Color color;
  };
  const Marble marbles[] = {{190, 230, 105, Color::Rgb(0x3F, 0xB3, 0xA6)},
                            {385, 250, 85, Color::Rgb(0xFF, 0x7A, 0x59)},
                            {520, 190, 60, Color::Rgb(0x8E, 0x6C, 0xD8)}};
  // Order matters: each shadow goes down before its own marble, which covers the shadow's upper
  // part. The third marble's shadow also falls slightly on the second's right edge, around (465,
  // 256).
  for (const Marble& m : marbles) {
    p.FillColor([&](float x, float y) { return shape::Ellipse(x, y, m.x, m.y + m.r + 6, m.r, 14); },
                Color{0.35f, 0.2f, 0.1f, 0.25f}, 8);
    p.Fill([&](float x, float y) { return shape::Circle(x, y, m.x, m.y, m.r); },
           [&](float x, float y) {
             // Distance from a light point up and left of the centre, over the diameter: t is 0
             // there and about 0.71 at the far rim, so the full dark tone is never reached.
             const float t = std::hypot(x - (m.x - m.r * 0.3f), y - (m.y - m.r * 0.3f)) / (2 * m.r);
             return Mix(Mix(m.color, Color::White(), 0.25f),
                        Mix(m.color, Color::Rgb(0x30, 0x20, 0x18), 0.2f), t);
           });
    p.FillColor(
        [&](float x, float y) {
          return shape::Ellipse(x, y, m.x - m.r * 0.35f, m.y - m.r * 0.4f, m.r * 0.28f,
                                m.r * 0.18f);
        },
        Color{1, 1, 1, 0.7f}, 3);
  }
  // A failed save exits with 1, while wrong usage exits with 2.
  try {
    p.Finish().SavePng(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "house-ad-sample-picture: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
