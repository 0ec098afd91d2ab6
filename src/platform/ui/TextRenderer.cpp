/*
 * Turns a text, its style and its box into a shared block of fitted lines plus a lazily painted
 * sprite. Render looks the request up by a key of text, language, style and rounded box size; a
 * new key is fitted by TextLayout, and Rasterise paints from the stored lines. The map and the
 * recency list hold the same keys, so they must change together.
 */
#include "platform/ui/TextRenderer.h"

#include <cmath>

#include "platform/render/Bitmap.h"
#include "platform/system/TextLanguage.h"
#include "platform/ui/FontLibrary.h"

namespace zabo {
namespace {

Bitmap Rasterise(const TextLayout::Result& layout, const TextStyle& style, int width, int height) {
  FontLibrary& fonts = FontLibrary::Shared();
  const float lineHeight = fonts.LineHeight(layout.fontSize, style.bold);
  Bitmap pixels(width, height, {255, 255, 255, 0});
  // The enum runs in rows of three, so the remainder is the column: MiddleRight is 5, and 5 % 3 =
  // 2.
  const int column = static_cast<int>(style.align) % 3;  // left, centre, right
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const Bitmap line = fonts.RenderLine(layout.lines[i], layout.fontSize, style.bold);
    if (line.Empty()) continue;
    const int x = column == 0 ? 0 : column == 1 ? (width - line.Width()) / 2 : width - line.Width();
    const int y =
        static_cast<int>(std::lround(static_cast<float>(i) * lineHeight * style.lineSpacing));
    pixels.DrawOver(line, x, y);
  }
  return pixels;
}

}  // namespace

TextRenderer& TextRenderer::Shared() {
  static TextRenderer renderer;
  return renderer;
}

void TextRenderer::Clear() {
  entries_.clear();
  order_.clear();
}

std::shared_ptr<const TextBlock> TextRenderer::Render(const std::string& text,
                                                      const TextStyle& style, Vec2 box) {
  // The language decides the line breaks and the glyph forms of the same characters.
  std::string key = text;
  key += '\x1f';
  key += TextLanguage::Get();
  key += '\x1f';
  key += std::to_string(style.fontSize) + ',' + std::to_string(style.minFontSize) + ',' +
         (style.bold ? 'b' : 'r') + (style.wrap ? 'w' : 'n') + ',' +
         std::to_string(style.lineSpacing) + ',' + std::to_string(static_cast<int>(style.align)) +
         ',' + std::to_string(std::lround(box.x)) + ',' + std::to_string(std::lround(box.y));
  if (auto it = entries_.find(key); it != entries_.end()) {
    // Splicing moves the list node itself, so the iterator kept in the entry stays valid.
    order_.splice(order_.begin(), order_, it->second.position);
    return it->second.block;
  }

  FontLibrary& fonts = FontLibrary::Shared();
  auto block = std::make_shared<TextBlock>();
  block->layout = TextLayout::Fit(text, style, box, fonts);
  const int width = static_cast<int>(std::ceil(block->layout.size.x));
  const int height = static_cast<int>(std::ceil(block->layout.size.y));
  if (width > 0 && height > 0)
    // Painted again from its lines should a renderer ask once more after letting it go.
    block->sprite = Sprite::Lazy(
        width, height,
        [layout = block->layout, style, width, height] {
          // Works on captured copies, so painting does not depend on the cache entry still being
          // there.
          return Rasterise(layout, style, width, height);
        },
        100, {0, 0}, {}, text);
  if (block->sprite) block->sprite->SetPaintedWhereDrawn();
  order_.push_front(key);
  entries_[key] = {block, order_.begin()};
  // The back is the least recently used key; a caller that still holds an evicted block keeps it
  // alive.
  while (entries_.size() > kCapacity) {
    entries_.erase(order_.back());
    order_.pop_back();
  }
  return block;
}

}  // namespace zabo
