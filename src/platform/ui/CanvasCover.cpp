/*
 * Refreshes the background picture when the canvas size changes, then rescales a sprite on every
 * call, so a changed camera scale or safe area is followed too. An Image needs only the picture.
 */
#include "platform/ui/CanvasCover.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/CanvasShape.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace zabo {

void CanvasCover::Fit() {
  const Vec2 canvas = CanvasShape::Size();
  auto* image = Object().GetComponent<Image>();
  auto* sprite = Object().GetComponent<SpriteRenderer>();
  if (picture_ && !(canvas == fittedTo_)) {
    if (SpritePtr picture = picture_()) {
      if (image) image->Sprite(picture);
      if (sprite) sprite->Sprite(picture);
    }
  }
  fittedTo_ = canvas;
  const Camera* camera = Camera::Main();
  if (!sprite || !camera) return;
  const Vec2 size = sprite->Size();
  if (size.x <= 0 || size.y <= 0) return;
  // Around the camera's centre, which is the safe area's: as far each way as the farther edge.
  const Vec2 middle = CanvasShape::SafeRect().Center();
  // On a canvas 1000 wide with its safe centre at 520, the reach is 520, so the sprite must span
  // 1040, not 1000.
  const Vec2 reach{std::max(middle.x, canvas.x - middle.x),
                   std::max(middle.y, canvas.y - middle.y)};
  const Vec2 view = reach * (2 / camera->PixelsPerUnit());
  // The larger ratio covers both axes; the other one overhangs.
  const float scale = std::max(view.x / size.x, view.y / size.y);
  Object().LocalScale({scale, scale, 1});
}

}  // namespace zabo
