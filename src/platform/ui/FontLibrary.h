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

// The game's one typeface, Noto Sans CJK, in its regular and bold weights at any pixel size, in
// the face of the text's language (TextLanguage): its collection holds one face per region, with
// that region's forms of the shared Han characters (JP, KR, SC, TC); Latin and Cyrillic come
// from the JP face. Found at Debian's path or through fontconfig, or taken from the ZABO_FONT and
// ZABO_FONT_BOLD variables (a path to a font file, one face for every language) or SetFontFiles.
class FontLibrary : public TextMeasure {
 public:
  struct FontFile {
    std::string path;
    long index = 0;  // face within a collection (.ttc)
  };
  // The face of Noto Sans CJK's collection for a language: 0 JP (also every language without
  // Han characters of its own), 1 KR, 2 SC, 3 TC.
  static long FaceFor(std::string_view language);

  static FontLibrary& Shared();
  ~FontLibrary() override;

  // Finds and opens the fonts now; throws FontError naming the package fonts-noto-cjk.
  void Check();
  // Starts finding and opening both weights on a thread of their own, while the window opens;
  // the first use of the library waits for it (and throws what Check would have).
  void OpenAhead();
  // Replaces the font files (for a setting, or tests); takes effect on the next use.
  void SetFontFiles(FontFile regular, FontFile bold);
  // The file and face that texts of the current language are drawn with.
  FontFile File(bool bold);

  float Width(std::string_view utf8, int fontSize, bool bold) override;
  float LineHeight(int fontSize, bool bold) override;
  // Whether the font draws this character itself (rather than a placeholder box).
  bool HasGlyph(char32_t character, bool bold = false);
  // One line of white text with straight alpha, ready to be tinted.
  Bitmap RenderLine(std::string_view utf8, int fontSize, bool bold);

 private:
  FontLibrary() = default;
  _TTF_Font* Font(int fontSize, bool bold);
  _TTF_Font* OpenFace(int fontSize, bool bold, long face);
  FontFile FileFor(bool bold, long face) const;
  void WaitForOpener();
  void Locate();
  void CloseAll();

  bool located_ = false;
  bool collection_ = false;  // files_ are Noto Sans CJK's collections, one face per region
  FontFile files_[2];
  // By weight (bold or not) and face, each set to the size it was last asked for.
  std::map<std::pair<bool, long>, _TTF_Font*> fonts_;
  std::map<std::pair<bool, long>, int> sizes_;
  JoiningThread opener_;  // OpenAhead's; nothing else touches the fonts meanwhile
  std::exception_ptr openerFailure_;
};

}  // namespace zabo
