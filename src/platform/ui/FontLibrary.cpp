#include "platform/ui/FontLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/Log.h"
#include "platform/render/Bitmap.h"
#include "platform/system/TextLanguage.h"

namespace zabo {
namespace {

constexpr const char* kInstallHint =
    "The game's font, Noto Sans CJK, was not found. Install the Debian package fonts-noto-cjk "
    "(sudo apt-get install fonts-noto-cjk), or set ZABO_FONT to the path of a font file that "
    "has Japanese and Latin letters.";

// Asks fontconfig which file holds `pattern`; empty when it has none (or no Noto Sans CJK).
FontLibrary::FontFile Match(const char* pattern) {
  // The command is fixed text; nothing from outside reaches the shell.
  std::string command =
      std::string("fc-match -f '%{family}\\n%{file}\\n%{index}\\n' '") + pattern + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string out;
  std::array<char, 512> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
  pclose(pipe);
  // The answer has one field per line: family, file, face index. Text without a closing newline is
  // dropped, so a cut-off answer yields fewer than three fields and counts as no match.
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
    fields.push_back(out.substr(start, end - start));
  // fc-match always answers with some font; only a Noto Sans CJK face will do.
  if (fields.size() < 3 || fields[0].find("Noto Sans CJK") == std::string::npos) return {};
  return {fields[1], std::atol(fields[2].c_str())};
}

void EnsureTtf() {
  // SDL_ttf counts its initialisations, so it is started only when it is not running yet.
  if (TTF_WasInit()) return;
  if (TTF_Init() != 0) throw FontError(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

}  // namespace

FontLibrary& FontLibrary::Shared() {
  static FontLibrary library;
  return library;
}

FontLibrary::~FontLibrary() {
  if (opener_.joinable()) opener_.join();  // a failure to open has nothing left to close
  CloseAll();
}

void FontLibrary::OpenAhead() {
  if constexpr (!kThreads) return;
  if (opener_.joinable() || !fonts_.empty()) return;
  // Read here: the language may change on the main thread while the faces open.
  const long wanted = FaceFor(TextLanguage::Get());
  opener_ = JoiningThread([this, wanted] {
    try {
      Locate();
      EnsureTtf();
      const long face = collection_ ? wanted : 0L;
      for (bool bold : {false, true}) fonts_[{bold, face}] = OpenFace(48, bold, face);
    } catch (...) {
      openerFailure_ = std::current_exception();
    }
  });
}

void FontLibrary::WaitForOpener() {
  if (!opener_.joinable()) return;
  opener_.join();
  // The exchange empties the stored failure, so it is thrown once. A later use finds no thread to
  // join and tries to open the font itself.
  if (openerFailure_) std::rethrow_exception(std::exchange(openerFailure_, nullptr));
}

void FontLibrary::CloseAll() {
  if (TTF_WasInit())
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  fonts_.clear();
}

void FontLibrary::SetFontFiles(FontFile regular, FontFile bold) {
  WaitForOpener();
  CloseAll();
  files_[0] = std::move(regular);
  files_[1] = std::move(bold);
  collection_ = false;
  located_ = true;
}

long FontLibrary::FaceFor(std::string_view language) {
  if (language == "Korean") return 1;
  if (language == "ChineseSimplified") return 2;
  if (language == "ChineseTraditional") return 3;
  return 0;
}

FontLibrary::FontFile FontLibrary::FileFor(bool bold, long face) const {
  FontFile file = files_[bold ? 1 : 0];
  if (collection_) file.index = face;
  return file;
}

void FontLibrary::Locate() {
  if (located_) return;
  FontFile regular, bold;
  if (const char* path = std::getenv("ZABO_FONT"); path && *path) {
    regular = {path, 0};
    const char* boldPath = std::getenv("ZABO_FONT_BOLD");
    bold = boldPath && *boldPath ? FontFile{boldPath, 0} : regular;
  } else {
    // Where Debian's fonts-noto-cjk puts its files: looking there costs no process, so
    // fontconfig is asked only when they are not there.
    const char* known[2] = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                            "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"};
    std::error_code ec;
    if (std::filesystem::is_regular_file(known[0], ec)) regular = {known[0], 0};
    if (std::filesystem::is_regular_file(known[1], ec)) bold = {known[1], 0};
    if (regular.path.empty()) regular = Match("Noto Sans CJK JP:style=Regular");
    if (bold.path.empty()) bold = Match("Noto Sans CJK JP:style=Bold");
    if (bold.path.empty()) bold = regular;
    // The collections hold their faces in the order JP, KR, SC, TC (fc-query lists them); a
    // single face found elsewhere serves every language.
    collection_ = regular.path.ends_with(".ttc") && regular.index == 0 &&
                  bold.path.ends_with(".ttc") && bold.index == 0;
  }
  if (regular.path.empty() || !std::filesystem::exists(regular.path)) throw FontError(kInstallHint);
  files_[0] = regular;
  files_[1] = bold;
  located_ = true;
}

FontLibrary::FontFile FontLibrary::File(bool bold) {
  WaitForOpener();
  Locate();
  return FileFor(bold, FaceFor(TextLanguage::Get()));
}

void FontLibrary::Check() {
  Font(48, false);
}

_TTF_Font* FontLibrary::Font(int fontSize, bool bold) {
  WaitForOpener();
  fontSize = std::clamp(fontSize, 1, 1000);
  Locate();
  // One face per weight and region, set to the size asked for: each face of a CJK font holds
  // megabytes of tables, and the screens use many sizes.
  const std::pair key{bold, collection_ ? FaceFor(TextLanguage::Get()) : 0L};
  if (auto it = fonts_.find(key); it != fonts_.end()) {
    int& size = sizes_[key];
    if (size != fontSize && TTF_SetFontSize(it->second, fontSize) == 0) size = fontSize;
    return it->second;
  }
  EnsureTtf();
  TTF_Font* font = OpenFace(fontSize, bold, key.second);
  fonts_[key] = font;
  return font;
}

_TTF_Font* FontLibrary::OpenFace(int fontSize, bool bold, long face) {
  const FontFile file = FileFor(bold, face);
  TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), fontSize, file.index);
  if (!font)
    throw FontError("cannot open the font " + file.path + " (" + TTF_GetError() + "). " +
                    kInstallHint);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  sizes_[{bold, face}] = fontSize;
  return font;
}

float FontLibrary::Width(std::string_view utf8, int fontSize, bool bold) {
  if (utf8.empty()) return 0;
  int w = 0, h = 0;
  // SDL_ttf wants a terminated string, which a string_view does not promise, hence the copy. If
  // measuring fails before setting w, the width is 0.
  TTF_SizeUTF8(Font(fontSize, bold), std::string(utf8).c_str(), &w, &h);
  return static_cast<float>(w);
}

float FontLibrary::LineHeight(int fontSize, bool bold) {
  return static_cast<float>(TTF_FontHeight(Font(fontSize, bold)));
}

bool FontLibrary::HasGlyph(char32_t character, bool bold) {
  return TTF_GlyphIsProvided32(Font(48, bold), static_cast<Uint32>(character)) != 0;
}

Bitmap FontLibrary::RenderLine(std::string_view utf8, int fontSize, bool bold) {
  if (utf8.empty()) return {};
  TTF_Font* font = Font(fontSize, bold);
  SDL_Surface* rendered =
      TTF_RenderUTF8_Blended(font, std::string(utf8).c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) {
    Log::Warning(std::string("cannot draw a text: ") + TTF_GetError());
    return {};
  }
  // RGBA32 stores the bytes as red, green, blue, alpha on any machine, so a row can be read as
  // Rgba8.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return {};
  Bitmap out(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are stepped by pitch because a surface may pad them beyond width times four bytes.
    const auto* row =
        reinterpret_cast<const Rgba8*>(static_cast<const std::uint8_t*>(rgba->pixels) +
                                       static_cast<std::ptrdiff_t>(y) * rgba->pitch);
    // Only the alpha carries the glyph's shape; the colour is set to plain white.
    for (int x = 0; x < rgba->w; ++x) out.At(x, y) = {255, 255, 255, row[x].a};
  }
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace zabo
