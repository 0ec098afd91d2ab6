#pragma once

#include <optional>

#include "platform/render/Rect.h"

namespace zabo {

class Engine;

// The inside of the box as the physics sees it: between the inner faces of the side walls, from
// the top of the floor to the top of the walls. Read from the colliders each time it is asked,
// so it follows the box whatever its size.
class FieldBox {
 public:
  // In world units (x, y: the lower left corner). None without two side walls.
  static std::optional<Rect> Interior(const Engine& engine);
  // Where an effect may show that stays in the box: the interior; open upwards (the box has no
  // lid) when `openTop`.
  static std::optional<Rect> Clip(const Engine& engine, bool openTop);
};

}  // namespace zabo
