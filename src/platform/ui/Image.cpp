/*
 * Places a sprite in its canvas rectangle and queues it in the draw list with tint and clip.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/render/DrawList.h"

namespace zabo {

void Image::Draw(DrawList& list, const UiDrawContext& context) const {
  Rect dest = context.CanvasRect();
  if (sprite_ && preserveAspect_ && sprite_->Width() > 0 && sprite_->Height() > 0) {
    const float aspect = static_cast<float>(sprite_->Width()) / sprite_->Height();
    // A 200 x 100 sprite in a 100 x 100 rectangle becomes 100 x 50, moved down 25.
    const float w = std::min(dest.w, dest.h * aspect), h = w / aspect;
    dest = {dest.x + (dest.w - w) / 2, dest.y + (dest.h - h) / 2, w, h};
  }
  // The smaller scale keeps corners undistorted under uneven scaling.
  const float borderScale = borderScale_ * std::min(context.scale.x, context.scale.y);
  list.AddSprite(sprite_, dest, Color() * context.tint, context.clip, borderScale);
}

}  // namespace zabo
