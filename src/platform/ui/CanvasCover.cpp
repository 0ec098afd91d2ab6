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
  const Vec2 view = canvas * (1 / camera->PixelsPerUnit());
  const float scale = std::max(view.x / size.x, view.y / size.y);
  Object().LocalScale({scale, scale, 1});
}

}  // namespace zabo
