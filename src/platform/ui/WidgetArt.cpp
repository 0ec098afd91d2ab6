/*
 * Paints three small widget shapes from distance functions and hands them out as sprites. Each
 * public getter passes its painter function to BakedArt under a fixed name, and RegisterResources
 * ties the same getters to resource paths, so both ways of asking lead to the same art.
 */
#include "platform/ui/WidgetArt.h"

#include <string>

#include "platform/art/ArtKit.h"
#include "platform/art/BakedArt.h"
#include "platform/engine/Resources.h"

namespace zabo {
namespace {

const Color kShadow{0.42f, 0.24f, 0.12f, 1};

SpritePtr MakePill() {
  const int w = 56, h = 40;
  Painter p(w, h);
  p.Fill(
      [&](float x, float y) {
        // Half extents of 27 by 19 leave a one-pixel margin for the smoothed edge, and a radius
        // equal to the half height makes the ends full half circles.
        return shape::RoundedBox(x, y, w / 2.0f, h / 2.0f, w / 2.0f - 1, h / 2.0f - 1,
                                 h / 2.0f - 1);
      },
      [&](float, float y) {
        return Mix(Color{0.9f, 0.9f, 0.9f, 1}, Color::White(), SmoothStep(2, h * 0.6f, y));
      },
      0, 0, w, h);
  // The 20-pixel borders hold the round ends and leave 56 - 40 = 16 columns between them to
  // stretch.
  return Sprite::Create(p.Finish(), 100, {0.5f, 0.5f}, {20, 20, 20, 20}, "Pill");
}

SpritePtr MakeKnob() {
  const int size = 112;
  Painter p(size, size);
  const float c = size / 2.0f, r = 42;
  // The shadow goes first so that the knob covers it, all but the part that its 5-pixel shift
  // leaves showing.
  p.FillColor([&](float x, float y) { return shape::Circle(x, y, c, c + 5, r); },
              WithAlpha(kShadow, 0.3f), 0, 0, size, size, 8);
  p.Fill([&](float x, float y) { return shape::Circle(x, y, c, c, r); },
         [&](float, float y) {
           return Mix(Color::White(), Color::Rgb(0xF6, 0xEC, 0xE0), SmoothStep(c - r, c + r, y));
         },
         0, 0, size, size);
  return Sprite::Create(p.Finish(), 100, {0.5f, 0.5f}, {}, "Knob");
}

SpritePtr MakeDisc() {
  const int size = 128;
  Painter p(size, size);
  p.FillColor([&](float x, float y) { return shape::Circle(x, y, 64, 64, 62); }, Color::White(), 0,
              0, size, size);
  return Sprite::Create(p.Finish(), 128, {0.5f, 0.5f}, {}, "Disc");
}

}  // namespace

SpritePtr WidgetArt::Pill() {
  return BakedArt::Kept("ui Pill", MakePill);
}
SpritePtr WidgetArt::Knob() {
  return BakedArt::Kept("ui Knob", MakeKnob);
}
SpritePtr WidgetArt::Disc() {
  return BakedArt::Kept("ui Disc", MakeDisc);
}

void WidgetArt::RegisterResources(Resources& resources) {
  resources.Register<Sprite>("Textures/UI/Pill", &WidgetArt::Pill);
  resources.Register<Sprite>("Textures/UI/Knob", &WidgetArt::Knob);
  resources.Register<Sprite>("Textures/UI/Disc", &WidgetArt::Disc);
}

}  // namespace zabo
