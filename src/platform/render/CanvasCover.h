#pragma once

#include "platform/engine/Component.h"

namespace zabo {

// Keeps its object's sprite (at the main camera's centre) covering the whole canvas as the
// camera shows it, at one scale, whatever shape the canvas takes: a background that reaches
// every edge of any screen. Cut at the two sides that are longer than the picture's shape.
class CanvasCover : public Component {
  ZABO_COMPONENT(CanvasCover)
 public:
  CanvasCover() = default;

  // Scales the object for the canvas as it is now.
  void Fit();
  void OnUpdate() override { Fit(); }
};

}  // namespace zabo
