/*
 * Sizes a sprite from the main camera's view, leaving its scale alone when there is no camera,
 * sprite or area.
 */
#include "platform/render/CanvasCover.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/CanvasShape.h"
#include "platform/render/SpriteRenderer.h"

namespace zabo {

void CanvasCover::Fit() {
  const Camera* camera = Camera::Main();
  const auto* sprite = Object().GetComponent<SpriteRenderer>();
  if (!camera || !sprite) return;
  const Vec2 size = sprite->Size();
  if (size.x <= 0 || size.y <= 0) return;
  const Vec2 view = CanvasShape::Size() * (1 / camera->PixelsPerUnit());
  // A 10 x 20 view over a 10 x 10 sprite gives max(1, 2) = 2.
  const float scale = std::max(view.x / size.x, view.y / size.y);
  Object().LocalScale({scale, scale, 1});
}

}  // namespace zabo
