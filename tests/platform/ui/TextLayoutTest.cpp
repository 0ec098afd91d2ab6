#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/TextLayout.h"

namespace zabo {
namespace {

// Latin letters are half an em wide, Japanese characters a whole em; lines are 1.5 em.
class FakeMeasure : public TextMeasure {
 public:
  float Width(std::string_view s, int size, bool) override {
    float em = 0;
    for (unsigned char c : s)
      if (c < 0x80)
        em += 0.5f;
      else if ((c & 0xC0) != 0x80)
        em += 1;  // the first byte of a wide character
    return em * static_cast<float>(size);
  }
  float LineHeight(int size, bool) override { return 1.5f * static_cast<float>(size); }
};

float Units(std::string_view s) {  // Latin 1, Japanese 2
  FakeMeasure m;
  return m.Width(s, 2, false);
}

using Lines = std::vector<std::string>;

TEST(TextLayoutTest, WrapsLatinAtSpacesAndJapaneseBetweenCharacters) {
  struct Case {
    const char* text;
    float width;
    Lines lines;
  };
  const Case cases[] = {
      {"the quick brown fox", 10, {"the quick", "brown fox"}},
      {"あいうえおかきくけこ", 8, {"あいうえ", "おかきく", "けこ"}},
      {"ab\ncd", 99, {"ab", "cd"}},
      {"a\n\nb", 99, {"a", "", "b"}},
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},  // a word longer than the line breaks anywhere
      {"Score スコア", 7, {"Score", "スコア"}},
      // Closing punctuation never starts a line, an opening bracket never ends one.
      {"あいう。えお", 6, {"あい", "う。え", "お"}},
      {"あい「うえ」", 6, {"あい", "「う", "え」"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextLayout::Wrap(c.text, c.width, Units), c.lines) << c.text;
}

TEST(TextLayoutTest, ShrinksAStepAtATimeBeforeClipping) {
  FakeMeasure measure;
  TextStyle style;
  style.fontSize = 48;
  style.minFontSize = 36;
  const std::string text = "あいうえおかきくけこ";  // 10 em

  auto fit = TextLayout::Fit(text, style, {500, 80}, measure);  // one line of 480 fits
  EXPECT_EQ(fit.fontSize, 48);
  EXPECT_EQ(fit.lines.size(), 1u);
  EXPECT_FALSE(fit.clipped);

  fit = TextLayout::Fit(text, style, {400, 80}, measure);  // two lines are too tall; 38 px fits one
  EXPECT_EQ(fit.fontSize, 38);
  EXPECT_EQ(fit.lines.size(), 1u);
  EXPECT_FALSE(fit.clipped);

  fit = TextLayout::Fit(text, style, {240, 80}, measure);  // even at the minimum it is two lines
  EXPECT_EQ(fit.fontSize, 36);
  EXPECT_EQ(fit.lines.size(), 2u);
  EXPECT_TRUE(fit.clipped);

  // A word too long for the line: a smaller font before a cut, a cut only at the minimum.
  fit = TextLayout::Fit("abcdefghij", style, {220, 200}, measure);
  EXPECT_EQ(fit.lines, Lines{"abcdefghij"});
  EXPECT_EQ(fit.fontSize, 43);
  fit = TextLayout::Fit("abcdefghij", style, {150, 200}, measure);
  EXPECT_EQ(fit.fontSize, 36);
  EXPECT_EQ(fit.lines.size(), 2u);
  EXPECT_FALSE(fit.clipped);

  style.wrap = false;  // a single line shrinks only for width
  fit = TextLayout::Fit("Best 1234", style, {200, 200}, measure);
  EXPECT_EQ(fit.lines.size(), 1u);
  EXPECT_LE(fit.size.x, 200);
}

}  // namespace
}  // namespace zabo
