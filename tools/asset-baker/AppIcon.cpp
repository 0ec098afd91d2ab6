#include "AppIcon.h"

#include <cmath>

#include "content/FruitArt.h"
#include "platform/render/Painter.h"

namespace zabo {

Bitmap AppIcon::Paint(int size) {
  const float s = static_cast<float>(size);
  Painter painter(size, size);
  // The play field's background, top to bottom.
  const Color top = Color::Rgb(0xFF, 0xF4, 0xE4), bottom = Color::Rgb(0xFD, 0xDC, 0xC4);
  painter.Fill([](float, float) { return -1.0f; },
               [&](float, float y) { return Mix(top, bottom, y / s); });
  // A soft shadow for the fruit to sit on.
  painter.FillColor(
      [&](float x, float y) {
        return shape::Ellipse(x, y, s * 0.5f, s * 0.78f, s * 0.27f, s * 0.045f);
      },
      Color::Rgb(0xB0, 0x7A, 0x5A, 0.35f), s * 0.03f);
  Bitmap icon = painter.Finish();
  const int fruit = static_cast<int>(std::lround(s * 0.72f));
  icon.DrawOver(FruitArt::Picture(FruitArt::kKinds, fruit), (size - fruit) / 2,
                (size - fruit) / 2 - static_cast<int>(s * 0.02f));
  return icon;
}

}  // namespace zabo
