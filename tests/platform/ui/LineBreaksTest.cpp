#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/system/Localization.h"
#include "platform/system/TextLanguage.h"
#include "platform/ui/LineBreakTable.h"
#include "platform/ui/LineBreaks.h"
#include "platform/ui/TextLayout.h"

namespace zabo {
namespace {

using Lines = std::vector<std::string>;

// Every character is one unit wide, as CJK characters are an em each.
float Characters(std::string_view s) {
  float n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

Lines Wrap(const std::string& language, std::string_view text, float width) {
  const std::string before = TextLanguage::Get();
  TextLanguage::Set(language);
  Lines lines = TextLayout::Wrap(text, width, Characters);
  TextLanguage::Set(before);
  return lines;
}

float WidestPiece(const std::string& language, const std::string& text) {
  float widest = 0;
  for (const std::string& paragraph : LineBreakTable::Paragraphs(text)) {
    std::size_t begin = 0;
    for (std::size_t end : LineBreaks::Opportunities(paragraph, language)) {
      std::string_view piece = std::string_view(paragraph).substr(begin, end - begin);
      while (piece.ends_with(' ')) piece.remove_suffix(1);
      widest = std::max(widest, Characters(piece));
      begin = end;
    }
  }
  return widest;
}

TEST(LineBreaksTest, EachLanguageBreaksByItsOwnRules) {
  struct Case {
    const char* language;
    const char* text;
    float width;
    Lines lines;
  };
  const Case cases[] = {
      // Japanese by phrases, not between any two characters.
      {"Japanese",
       "アイテムを使うと、ゲームが変わります。",
       12,
       {"アイテムを使うと、", "ゲームが変わります。"}},
      {"Japanese",
       "アイテムを使うと、ゲームが変わります。",
       6,
       {"アイテムを", "使うと、", "ゲームが", "変わります。"}},
      {"Japanese",
       "次のフルーツを別のフルーツに変えます。",
       16,
       {"次のフルーツを別のフルーツに", "変えます。"}},
      // Chinese between characters, but never before its closing punctuation.
      {"ChineseSimplified", "水果合成，目标是西瓜！", 6, {"水果合成，目", "标是西瓜！"}},
      {"ChineseTraditional", "「開始」遊戲吧。", 4, {"「開始」", "遊戲吧。"}},
      // Korean between words; Latin at spaces, the blanks dropped where the line breaks.
      {"Korean", "게임을 다시 시작합니다", 5, {"게임을", "다시", "시작합니다"}},
      {"German",
       "Die nächste Frucht  wird  getauscht",
       12,
       {"Die nächste", "Frucht  wird", "getauscht"}},
      {"English", "ab\ncd", 99, {"ab", "cd"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Wrap(c.language, c.text, c.width), c.lines) << c.language << " " << c.text;
}

// Every Japanese and Chinese text of the game at every width from a narrow dialog's to a wide
// one's: no line starts with closing punctuation or a small kana, and none of the breaks that
// once split words ("変えま/す。") comes back.
TEST(LineBreaksTest, NoTextOfTheTableBreaksBeforeClosingMarksOrInsideWords) {
  const std::u32string noStart = U"。、，．！？」』）】ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ";
  const std::vector<std::pair<std::string, std::string>> splits = {
      {"変えま", "す。"}, {"変わりませ", "ん。"}, {"レ", "ビュー"}, {"はずませ", "て"}};
  const std::string houseAd =  // the house ad's sample text, which comes from the service
      "つやつやのビー玉を転がして、はずませて、仕分けよう。小さなパズルがいっぱいの庭へようこそ。";
  Localization texts;
  ASSERT_TRUE(texts.LoadFile(Localization::DefaultTablePath()));
  LogCapture quiet;
  for (const char* language : {"Japanese", "ChineseSimplified", "ChineseTraditional"}) {
    texts.SetLanguage(language);
    std::vector<std::string> all;
    if (texts.CurrentLanguage() == "Japanese") all.push_back(houseAd);
    for (const std::string& term : texts.Terms()) all.push_back(texts.Translate(term));
    for (const std::string& text : all)
      // From the widest phrase up: a narrower line shrinks the font before it cuts a phrase.
      for (float width = std::max(7.0f, WidestPiece(language, text)); width <= 24; ++width) {
        const Lines lines = Wrap(language, text, width);
        for (std::size_t i = 1; i < lines.size(); ++i) {
          if (lines[i].empty()) continue;
          const char32_t first = [&] {
            const auto* u = reinterpret_cast<const unsigned char*>(lines[i].data());
            if (u[0] < 0x80) return static_cast<char32_t>(u[0]);
            return static_cast<char32_t>(((u[0] & 0x0F) << 12) | ((u[1] & 0x3F) << 6) |
                                         (u[2] & 0x3F));
          }();
          EXPECT_EQ(noStart.find(first), std::u32string::npos)
              << language << " at " << width << ": " << lines[i - 1] << " / " << lines[i];
          for (const auto& [end, start] : splits)
            EXPECT_FALSE(lines[i - 1].ends_with(end) && lines[i].starts_with(start))
                << language << " at " << width << ": " << lines[i - 1] << " / " << lines[i];
        }
      }
  }
}

// The page's table is ICU's answer for every paragraph of every text, in every language.
TEST(LineBreaksTest, ThePagesTableHoldsWhatIcuAnswersForEveryText) {
  LineBreakTable table;
  ASSERT_TRUE(table.LoadFile(LineBreakTable::DefaultPath()));
  Localization texts;
  ASSERT_TRUE(texts.LoadFile(Localization::DefaultTablePath()));
  LogCapture quiet;
  std::size_t checked = 0;
  for (const std::string& language : texts.Languages()) {
    texts.SetLanguage(language);
    for (const std::string& term : texts.Terms())
      for (const std::string& paragraph : LineBreakTable::Paragraphs(texts.Translate(term))) {
        const auto breaks = table.Find(paragraph, language);
        ASSERT_TRUE(breaks.has_value())
            << language << " " << term << ": rebuild the table with "
            << "build/debug/tools/line-breaks/line-breaks > assets/i18n/line-breaks.tsv";
        EXPECT_EQ(*breaks, LineBreaks::FromIcu(paragraph, language)) << language << " " << term;
        ++checked;
      }
  }
  EXPECT_GT(checked, 12u * 100);
}

TEST(LineBreakTableTest, AFilledTemplateBreaksLikeItAndItsValuesOnlyAtSpaces) {
  LineBreakTable table;
  // "{0} coins for {1}" with breaks after "{0} ", "coins ", "for ".
  ASSERT_TRUE(table.LoadText(LineBreakTable::Row("English", "{0} coins for {1}", {4, 10, 14}) +
                             "\n" + LineBreakTable::Row("Japanese", "「{0}」を買う", {9, 12}) +
                             "\n" + LineBreakTable::Row("English", "a\\b\tc", {2}) + "\n"));
  EXPECT_EQ(table.Find("12 coins for Big Box", "English"),
            (std::vector<std::size_t>{3, 9, 13, 17, 20}));
  EXPECT_EQ(table.Find("「ゆず」を買う", "Japanese"), (std::vector<std::size_t>{12, 15, 21}));
  EXPECT_EQ(table.Find("a\\b\tc", "English"), (std::vector<std::size_t>{2, 5}));
  EXPECT_EQ(table.Find("something else", "English"), std::nullopt);
  EXPECT_EQ(table.Find("12 coins for Big Box", "German"), std::nullopt);

  LogCapture log;
  EXPECT_FALSE(table.LoadText("English\t1,x\tab\nEnglish\t5\tab\nEnglish\t\tok\n"));
  EXPECT_EQ(log.Count(LogLevel::Error, "line-breaks.tsv: line"), 2);
  EXPECT_EQ(table.Find("ok", "English"), (std::vector<std::size_t>{2}));
}

}  // namespace
}  // namespace zabo
