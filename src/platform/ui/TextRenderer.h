#pragma once

#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/Sprite.h"
#include "platform/ui/TextLayout.h"

namespace zabo {

class TextMeasure;

// A laid-out and rasterised text: white glyphs with alpha, to be tinted when drawn.
struct TextBlock {
  SpritePtr sprite;  // none for an empty text
  TextLayout::Result layout;
};

// Lays out and rasterises texts through the font library, keeping the recent results, so that a
// text that does not change costs nothing per frame.
class TextRenderer {
 public:
  static TextRenderer& Shared();

  std::shared_ptr<const TextBlock> Render(const std::string& text, const TextStyle& style,
                                          Vec2 box);
  void Clear();
  std::size_t CachedCount() const { return entries_.size(); }

 private:
  TextRenderer() = default;
  static constexpr std::size_t kCapacity = 512;
  using Lru = std::list<std::string>;
  struct Entry {
    std::shared_ptr<const TextBlock> block;
    Lru::iterator position;
  };
  Lru order_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace zabo
