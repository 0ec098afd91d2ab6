/*
 * Draws a text by asking the shared TextRenderer for a block that fits the rectangle, then placing
 * the block's sprite by the alignment. The block is asked for at each Draw, so a changed text,
 * style or size needs no notice. A font error leaves the text undrawn.
 */
#include "platform/ui/Text.h"

#include "platform/Log.h"
#include "platform/render/DrawList.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/TextRenderer.h"

namespace zabo {

void Text::Draw(DrawList& list, const UiDrawContext& context) const {
  if (text_.empty()) return;
  std::shared_ptr<const TextBlock> block;
  try {
    block = TextRenderer::Shared().Render(text_, style_, context.local.Size());
  } catch (const FontError& e) {
    static bool told = false;  // one line is enough; every text would repeat it
    if (!told) Log::Error(e.what());
    told = true;
    return;
  }
  shownFontSize_ = block->layout.fontSize;
  if (!block->sprite) return;
  const Rect& r = context.local;
  const float w = static_cast<float>(block->sprite->Width());
  const float h = static_cast<float>(block->sprite->Height());
  // TextAlign counts row by row, three to a row: LowerCenter is 7, so column 1 and row 2.
  const int column = static_cast<int>(style_.align) % 3, row = static_cast<int>(style_.align) / 3;
  const float x = column == 0 ? r.x : column == 1 ? r.x + (r.w - w) / 2 : r.Right() - w;
  const float y = row == 0 ? r.y : row == 1 ? r.y + (r.h - h) / 2 : r.Bottom() - h;
  std::optional<Rect> clip = context.clip;
  if (block->layout.clipped) {
    const Rect own = context.CanvasRect();
    // Text too big even at its smallest size is cut at its own rectangle, and still at any mask
    // around it.
    clip = clip ? clip->Intersection(own) : own;
  }
  if (shadow_.a > 0) {
    const float drop = std::max(2.0f, style_.fontSize * 0.06f);
    const Rect shadowRect = context.ToCanvas(Rect{x, y + drop, w, h});
    list.AddSprite(block->sprite, shadowRect,
                   shadow_ * zabo::Color{1, 1, 1, context.tint.a * Alpha()}, clip);
  }
  list.AddSprite(block->sprite, context.ToCanvas(Rect{x, y, w, h}), Color() * context.tint, clip);
}

}  // namespace zabo
