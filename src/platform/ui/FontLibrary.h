#pragma once

#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/system/Threading.h"
#include "platform/ui/TextLayout.h"

struct _TTF_Font;

namespace zabo {

class Bitmap;

// The font is missing or cannot be opened; the message says what to install or set.
class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The game's one typeface, Noto Sans CJK (Japanese and Latin in one font), in its regular and
// bold weights at any pixel size. Found through fontconfig, or taken from the ZABO_FONT and
// ZABO_FONT_BOLD variables (a path to a font file) or SetFontFiles.
class FontLibrary : public TextMeasure {
 public:
  struct FontFile {
    std::string path;
    long index = 0;  // face within a collection (.ttc)
  };

  static FontLibrary& Shared();
  ~FontLibrary() override;

  // Finds and opens the fonts now; throws FontError naming the package fonts-noto-cjk.
  void Check();
  // Starts finding and opening both weights on a thread of their own, while the window opens;
  // the first use of the library waits for it (and throws what Check would have).
  void OpenAhead();
  // Replaces the font files (for a setting, or tests); takes effect on the next use.
  void SetFontFiles(FontFile regular, FontFile bold);
  const FontFile& File(bool bold);

  float Width(std::string_view utf8, int fontSize, bool bold) override;
  float LineHeight(int fontSize, bool bold) override;
  // Whether the font draws this character itself (rather than a placeholder box).
  bool HasGlyph(char32_t character, bool bold = false);
  // One line of white text with straight alpha, ready to be tinted.
  Bitmap RenderLine(std::string_view utf8, int fontSize, bool bold);

 private:
  FontLibrary() = default;
  _TTF_Font* Font(int fontSize, bool bold);
  _TTF_Font* OpenFace(int fontSize, bool bold);
  void WaitForOpener();
  void Locate();
  void CloseAll();

  bool located_ = false;
  FontFile files_[2];
  std::map<bool, _TTF_Font*> fonts_;  // by weight (bold or not)
  int sizes_[2] = {0, 0};             // the size each weight's face is set to
  JoiningThread opener_;              // OpenAhead's; nothing else touches the fonts meanwhile
  std::exception_ptr openerFailure_;
};

}  // namespace zabo
