#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/render/CanvasShape.h"

namespace zabo::test {

// The screens the look tests lay the game out for: the portrait canvas, phones of three shapes,
// a tablet, a landscape window and a phone turned on its side. The insets are a phone's notch and
// home bar in its own points, so that what the safe area keeps clear is looked at too.
struct ScreenShape {
  std::string name;
  Vec2 size;
  Insets safe;
};

// Named in a failing test's line instead of its bytes.
inline void PrintTo(const ScreenShape& shape, std::ostream* out) {
  *out << shape.name;
}

inline const std::vector<ScreenShape>& LookShapes() {
  static const std::vector<ScreenShape> shapes{
      {"Portrait", {1080, 1920}, {}},
      {"Phone390x844", {390, 844}, {0, 47, 0, 34}},
      {"Phone360x640", {360, 640}, {}},
      {"Phone412x915", {412, 915}, {0, 24, 0, 16}},
      {"Tablet768x1024", {768, 1024}, {}},
      {"Window1024x768", {1024, 768}, {}},
      {"Turned844x390", {844, 390}, {47, 0, 47, 21}},
  };
  return shapes;
}

}  // namespace zabo::test
