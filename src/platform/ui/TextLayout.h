#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace zabo {

// Where text sits inside its rectangle.
enum class TextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct TextStyle {
  int fontSize = 48;     // pixels per em
  int minFontSize = 36;  // the font shrinks in steps down to this before text is clipped
  bool bold = false;
  bool wrap = true;
  float lineSpacing = 1.0f;  // multiple of the font's line height
  TextAlign align = TextAlign::MiddleCenter;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// Measures text for the layout; the real one is the font, tests use a fake.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual float Width(std::string_view utf8, int fontSize, bool bold) = 0;
  virtual float LineHeight(int fontSize, bool bold) = 0;
};

// Breaking and fitting of text: lines break where the rules of the text's language allow
// (LineBreaks, in TextLanguage's language), and "\n" always breaks. When the text does not fit its
// box the font shrinks a step at a time down to the minimum, and only then is the rest clipped. A
// word longer than the line is broken between characters only at the minimum size.
class TextLayout {
 public:
  struct Result {
    int fontSize = 0;
    std::vector<std::string> lines;
    Vec2 size{};  // of the laid-out block, pixels
    bool clipped = false;
    bool cutWord = false;  // a word longer than the line was broken between its characters
  };

  static std::vector<std::string> Wrap(std::string_view utf8, float maxWidth,
                                       const std::function<float(std::string_view)>& width);
  static Result Fit(std::string_view utf8, const TextStyle& style, Vec2 box, TextMeasure& measure);
  // How many times smaller each shrink step makes the font.
  static constexpr float kShrinkStep = 0.9f;
};

}  // namespace zabo
