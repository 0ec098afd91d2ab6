/*
 * Turns rectangles and sprites into quads appended to the list, so call order is paint order. A
 * null sprite falls back to a plain rectangle, one without a border becomes a single quad, and one
 * with a border is cut into up to nine.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace zabo {

void DrawList::AddRect(const Rect& dest, Color color, std::optional<Rect> clip) {
  if (color.a <= 0 || dest.w <= 0 || dest.h <= 0) return;
  items.push_back({nullptr, {}, dest.Center(), dest.Size(), 0, false, false, color, clip});
}

void DrawList::AddSprite(const SpritePtr& sprite, const Rect& dest, Color color,
                         std::optional<Rect> clip, float borderScale) {
  if (color.a <= 0 || dest.w <= 0 || dest.h <= 0) return;
  if (!sprite) return AddRect(dest, color, clip);
  const float sw = static_cast<float>(sprite->Width()), sh = static_cast<float>(sprite->Height());
  const Sprite::Border& b = sprite->SliceBorder();
  if (!b.Any()) {
    items.push_back(
        {sprite, {0, 0, sw, sh}, dest.Center(), dest.Size(), 0, false, false, color, clip});
    return;
  }
  // Corners keep their size (scaled by borderScale) unless the destination is too small for
  // them, in which case they shrink together so the shape stays whole.
  float l = b.left * borderScale, r = b.right * borderScale;
  float t = b.top * borderScale, bt = b.bottom * borderScale;
  // Borders of 20 and 20 over a width of 30 give fx = 0.75, so both corners become 15 and the
  // middle column, now 0 wide, is skipped below. The floor of 1e-3 avoids dividing by zero when an
  // axis has no border.
  const float fx = std::min(1.0f, dest.w / std::max(l + r, 1e-3f));
  const float fy = std::min(1.0f, dest.h / std::max(t + bt, 1e-3f));
  l *= fx;
  r *= fx;
  t *= fy;
  bt *= fy;
  // Source cuts stay in picture pixels, so borderScale affects only the destination.
  const float srcX[4] = {0, b.left, sw - b.right, sw};
  const float srcY[4] = {0, b.top, sh - b.bottom, sh};
  const float dstX[4] = {dest.x, dest.x + l, dest.Right() - r, dest.Right()};
  const float dstY[4] = {dest.y, dest.y + t, dest.Bottom() - bt, dest.Bottom()};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const Rect s{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
      const Rect d{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
      if (s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0) continue;
      items.push_back({sprite, s, d.Center(), d.Size(), 0, false, false, color, clip});
    }
}

}  // namespace zabo
