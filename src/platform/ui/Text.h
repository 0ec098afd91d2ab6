#pragma once

#include <memory>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace zabo {

struct TextBlock;

// A text in the game's font, Japanese and Latin mixed, laid out inside its rectangle: aligned,
// wrapped at the rectangle's width, broken at "\n", and shrunk a step at a time (down to the
// minimum size) before anything is clipped.
class Text : public Graphic {
  ZABO_COMPONENT(Text)
 public:
  Text() : Graphic(zabo::Color::Rgb(0x5A, 0x3A, 0x2A), false) {}
  explicit Text(std::string text, int fontSize = 48,
                zabo::Color color = zabo::Color::Rgb(0x5A, 0x3A, 0x2A),
                TextAlign align = TextAlign::MiddleCenter)
      : Graphic(color, false), text_(std::move(text)) {
    style_.fontSize = fontSize;
    style_.minFontSize = std::min(fontSize, 36);
    style_.align = align;
  }

  // The text itself (a member cannot share the class's name).
  const std::string& Value() const { return text_; }
  void Value(std::string value) { text_ = std::move(value); }
  int FontSize() const { return style_.fontSize; }
  void FontSize(int size) {
    style_.fontSize = size;
    style_.minFontSize = std::min(style_.minFontSize, size);
  }
  int MinFontSize() const { return style_.minFontSize; }
  void MinFontSize(int size) { style_.minFontSize = size; }
  bool Bold() const { return style_.bold; }
  void Bold(bool bold) { style_.bold = bold; }
  bool Wrap() const { return style_.wrap; }
  void Wrap(bool wrap) { style_.wrap = wrap; }
  float LineSpacing() const { return style_.lineSpacing; }
  void LineSpacing(float spacing) { style_.lineSpacing = spacing; }
  TextAlign Alignment() const { return style_.align; }
  void Alignment(TextAlign align) { style_.align = align; }
  const TextStyle& Style() const { return style_; }
  // A soft shadow a few pixels below the glyphs (for white text on coloured buttons); none
  // while its alpha is 0.
  zabo::Color ShadowColor() const { return shadow_; }
  void ShadowColor(zabo::Color color) { shadow_ = color; }

  // The font size the text was last drawn at, after shrinking to fit (0 before it was drawn).
  int ShownFontSize() const { return shownFontSize_; }

  void Draw(DrawList& list, const UiDrawContext& context) const override;

 private:
  std::string text_;
  TextStyle style_;
  zabo::Color shadow_{0, 0, 0, 0};
  mutable int shownFontSize_ = 0;
};

}  // namespace zabo
