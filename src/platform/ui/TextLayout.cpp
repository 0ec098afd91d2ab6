#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/system/TextLanguage.h"
#include "platform/ui/LineBreaks.h"

namespace zabo {
namespace {

// Decodes one UTF-8 sequence at `i`, advancing it; bad bytes come out as themselves.
char32_t Decode(std::string_view s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  // The high bits of the first byte tell how many bytes follow: 0xE3 >> 4 is 14, so two more.
  int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : 0;
  // A sequence cut off by the end of the string is read as a single byte, which keeps s[i + k] in
  // range.
  if (i + extra >= s.size()) extra = 0;
  char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
  for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += 1 + extra;
  return cp;
}

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000;
}

// The bytes from `begin` up to but not including `end`: either a run of spaces or a piece with no
// break inside.
struct Atom {
  std::size_t begin, end;
  bool space;
};

// Splits a paragraph into pieces between which a line may break, each followed by the blanks
// that end it as a piece of its own, so that a line can drop them where it breaks.
std::vector<Atom> Atoms(std::string_view s) {
  std::vector<Atom> atoms;
  std::size_t begin = 0;
  for (const std::size_t end : LineBreaks::Opportunities(s, TextLanguage::Get())) {
    if (end <= begin || end > s.size()) continue;
    // Where the blanks at the piece's end start.
    std::size_t blanks = end;
    for (std::size_t i = begin; i < end;) {
      const std::size_t at = i;
      if (!IsSpace(Decode(s, i)))
        blanks = end;
      else if (blanks == end)
        blanks = at;
    }
    if (blanks > begin) atoms.push_back({begin, blanks, false});
    if (blanks < end) atoms.push_back({blanks, end, true});
    begin = end;
  }
  return atoms;
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  // The ideographic space takes three bytes in UTF-8.
  if (s.size() >= 3 && s.substr(s.size() - 3) == "\u3000") s.remove_suffix(3);
  return s;
}

// `brokeWord` is set when a word longer than the line had to be broken between characters.
void WrapParagraph(std::string_view s, float maxWidth,
                   const std::function<float(std::string_view)>& width,
                   std::vector<std::string>& out, bool& brokeWord) {
  std::string line;
  auto flush = [&] {
    out.emplace_back(TrimRight(line));
    line.clear();
  };
  for (const Atom& atom : Atoms(s)) {
    const std::string_view piece = s.substr(atom.begin, atom.end - atom.begin);
    if (atom.space) {
      if (!line.empty()) line += piece;  // a wrapped line does not start with a space
      continue;
    }
    if (line.empty() || width(TrimRight(line + std::string(piece))) <= maxWidth) {
      if (line.empty() && width(piece) > maxWidth) {
        // One word longer than the line: break it between characters.
        brokeWord = true;
        // With 10 pixels a character and a line of 25, "abcde" puts out "ab" and "cd" and leaves
        // "e" for the next atom to follow. The first character of a line is taken whatever its
        // width, so no empty line comes out.
        for (std::size_t i = 0; i < piece.size();) {
          const std::size_t start = i;
          Decode(piece, i);
          const std::string_view ch = piece.substr(start, i - start);
          if (!line.empty() && width(line + std::string(ch)) > maxWidth) flush();
          line += ch;
        }
        continue;
      }
      line += piece;
      continue;
    }
    flush();
    line = piece;
  }
  // Put out even when empty, so "a\n\nb" gives three lines and the result always holds at least
  // one, which Fit needs when it subtracts 1 from the count.
  out.emplace_back(TrimRight(line));
}

std::vector<std::string> WrapText(std::string_view s, float maxWidth,
                                  const std::function<float(std::string_view)>& width,
                                  bool& brokeWord) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = s.find('\n', start);
    std::string_view paragraph =
        s.substr(start, end == std::string_view::npos ? s.npos : end - start);
    // Drops the carriage return of a "\r\n" line end so that it is neither measured nor drawn.
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    WrapParagraph(paragraph, maxWidth, width, lines, brokeWord);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::vector<std::string> TextLayout::Wrap(std::string_view s, float maxWidth,
                                          const std::function<float(std::string_view)>& width) {
  bool brokeWord = false;
  return WrapText(s, maxWidth, width, brokeWord);
}

TextLayout::Result TextLayout::Fit(std::string_view text, const TextStyle& style, Vec2 box,
                                   TextMeasure& measure) {
  const int minimum = std::max(1, std::min(style.minFontSize, style.fontSize));
  Result result;
  int size = std::max(1, style.fontSize);
  while (true) {
    auto width = [&](std::string_view s) { return measure.Width(s, size, style.bold); };
    const float maxWidth = style.wrap ? box.x : std::numeric_limits<float>::infinity();
    bool brokeWord = false;
    result.lines = WrapText(text, maxWidth, width, brokeWord);
    result.fontSize = size;
    result.cutWord = brokeWord;
    float widest = 0;
    for (const std::string& line : result.lines) widest = std::max(widest, width(line));
    const float lineHeight = measure.LineHeight(size, style.bold);
    const float height =
        lineHeight + lineHeight * style.lineSpacing * static_cast<float>(result.lines.size() - 1);
    result.size = {widest, height};
    // A word cut in two reads worse than a smaller font: only the smallest size may cut one.
    const bool fits =
        widest <= box.x + 0.5f && height <= box.y + 0.5f && (!brokeWord || size <= minimum);
    if (fits) {
      result.clipped = false;
      return result;
    }
    if (size <= minimum) {
      result.clipped = true;
      return result;
    }
    size = std::max(minimum, static_cast<int>(std::floor(size * kShrinkStep)));
  }
}

}  // namespace zabo
