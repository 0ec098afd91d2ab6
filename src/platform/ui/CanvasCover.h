#pragma once

#include <functional>

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/render/Sprite.h"

namespace zabo {

// A background that reaches every edge of the canvas, whatever shape the screen gives it: its
// picture is asked for again whenever the canvas changes its shape (so that a picture made for
// that shape is never stretched out of it), and put on its object's Image (which its rect
// stretches over the canvas) or SpriteRenderer. A sprite, at the main camera's centre, is scaled
// at one scale to cover what the camera shows.
class CanvasCover : public Component {
  ZABO_COMPONENT(CanvasCover)
 public:
  CanvasCover() = default;
  explicit CanvasCover(std::function<SpritePtr()> picture) : picture_(std::move(picture)) {}

  // Fits the object to the canvas as it is now.
  void Fit();
  void OnUpdate() override { Fit(); }

 private:
  std::function<SpritePtr()> picture_;
  Vec2 fittedTo_{};
};

}  // namespace zabo
