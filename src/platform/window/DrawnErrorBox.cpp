/*
 * Draws a message box into a bitmap and shows it in a plain SDL window until it is dismissed. Show
 * first has Compose wrap the text, paint the panel and report the button's rectangle, then gives
 * the bitmap to Window, whose Wait tests mouse releases against that rectangle. Failures come back
 * as a reason in the caller's string, whether the font or the display was the cause.
 */
#include "platform/window/DrawnErrorBox.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

#include "platform/system/QuitSignals.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/TextLayout.h"

namespace zabo {
namespace {

constexpr int kWidth = 480;
constexpr int kPadding = 24;
constexpr int kFontSize = 20;
constexpr int kButtonWidth = 140;
constexpr int kButtonHeight = 48;
constexpr Rgba8 kPanel{255, 246, 232, 255};  // cream
constexpr Rgba8 kText{92, 58, 38, 255};      // dark warm brown
constexpr Rgba8 kButton{240, 112, 80, 255};  // coral
constexpr Rgba8 kButtonText{255, 255, 255, 255};

// The bounds are clamped to the bitmap, so a rectangle partly or wholly outside it paints only
// what overlaps.
void Fill(Bitmap& into, int x, int y, int w, int h, Rgba8 colour) {
  for (int row = std::max(0, y); row < std::min(into.Height(), y + h); ++row)
    for (int column = std::max(0, x); column < std::min(into.Width(), x + w); ++column)
      into.At(column, row) = colour;
}

// The font's white line in `colour`, its coverage kept.
Bitmap Line(const std::string& text, int fontSize, Rgba8 colour) {
  Bitmap line = FontLibrary::Shared().RenderLine(text, fontSize, false);
  for (int y = 0; y < line.Height(); ++y)
    for (int x = 0; x < line.Width(); ++x)
      line.At(x, y) = {colour.r, colour.g, colour.b, line.At(x, y).a};
  return line;
}

// Holds the SDL video subsystem, the window and a surface over the box's pixels for one showing.
// The constructor reports failure through `problem` and leaves Open() false; Wait may be called
// only when Open() is true.
class Window {
 public:
  Window(const std::string& title, const Bitmap& box, std::string& problem) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    // Without either SDL would go looking for a display and write its findings to the terminal.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
      problem = "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
      return;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      problem = std::string("the video system did not start: ") + SDL_GetError();
      return;
    }
    // Set as soon as SDL is up, so that the destructor shuts it down again after the early return
    // below as well.
    started_ = true;
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // These drivers can start without a screen; a window opened on one would leave Wait blocking
    // on a box that nobody sees.
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
      problem = "SDL found no display, only its \"" + driver + "\" video driver";
      return;
    }
    // A still picture needs no GL: the window's own pixels are written.
    if (!SDL_getenv("SDL_FRAMEBUFFER_ACCELERATION"))
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               box.Width(), box.Height(), SDL_WINDOW_SHOWN);
    // The surface borrows the bitmap's pixels without copying them, so `box` must outlive this
    // object. The row pitch is 4 bytes a pixel: 480 * 4 = 1920.
    picture_ = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(box.Data()), box.Width(),
                                                  box.Height(), 32, box.Width() * 4,
                                                  SDL_PIXELFORMAT_RGBA32);
    open_ = window_ && picture_ && SDL_GetWindowSurface(window_);
    if (!open_) problem = std::string("no window could be opened: ") + SDL_GetError();
  }
  // Each step checks what was really made, since the constructor can stop at several points. The
  // window goes before the subsystem it belongs to.
  ~Window() {
    if (picture_) SDL_FreeSurface(picture_);
    if (window_) SDL_DestroyWindow(window_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool Open() const {
    return open_;
  }

  // Until the player closes it.
  void Wait(const int button[4]) {
    SDL_RaiseWindow(window_);
    for (;;) {
      // The window's surface may be new after an expose or a move; it is fetched each time.
      if (SDL_Surface* screen = SDL_GetWindowSurface(window_)) {
        SDL_BlitSurface(picture_, nullptr, screen, nullptr);
        SDL_UpdateWindowSurface(window_);
      }
      SDL_Event event;
      // Woken a few times a second to see whether a quit signal came.
      if (QuitSignals::Received() != 0) return;
      // A timeout leaves `event` unfilled, so it goes back to the top, repaints and looks for a
      // quit signal again.
      if (!SDL_WaitEventTimeout(&event, 200)) continue;
      switch (event.type) {
        case SDL_QUIT:
          return;
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_CLOSE) return;
          break;
        case SDL_KEYDOWN:
          if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER ||
              event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_SPACE)
            return;
          break;
        case SDL_MOUSEBUTTONUP:
          // The window is as large as the bitmap, so mouse positions compare directly with
          // Compose's rectangle. The far edges are excluded: with x = 316 and a width of 140, the
          // last column that counts is 455.
          if (event.button.x >= button[0] && event.button.x < button[0] + button[2] &&
              event.button.y >= button[1] && event.button.y < button[1] + button[3])
            return;
          break;
        default:
          break;
      }
    }
  }

 private:
  bool started_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Surface* picture_ = nullptr;
  bool open_ = false;
};

}  // namespace

Bitmap DrawnErrorBox::Compose(const std::string& text, int button[4]) {
  FontLibrary& font = FontLibrary::Shared();
  // Wraps at 480 - 48 = 432 pixels, measured at the same size and weight that Line draws with, so
  // the lines fit between the paddings.
  const std::vector<std::string> lines = TextLayout::Wrap(
      text, kWidth - 2 * kPadding,
      [&font](std::string_view part) { return font.Width(part, kFontSize, false); });
  // Rounded to whole pixels once, so that the height computed here and the steps of `y` below
  // agree.
  const int lineHeight = static_cast<int>(font.LineHeight(kFontSize, false) + 0.5f);
  const int textHeight = lineHeight * static_cast<int>(lines.size());
  // Padding above the text, between text and button, and below the button: two lines of 25 pixels
  // give 24 + 50 + 24 + 48 + 24 = 170.
  const int height = kPadding + textHeight + kPadding + kButtonHeight + kPadding;
  // A frame of the text's colour: without a window manager the box has no border of its own.
  Bitmap box(kWidth, height, kText);
  Fill(box, 2, 2, kWidth - 4, height - 4, kPanel);
  int y = kPadding;
  for (const std::string& line : lines) {
    box.DrawOver(Line(line, kFontSize, kText), kPadding, y);
    y += lineHeight;
  }
  // The button sits at the lower right. After the loop `y` is the end of the text, so in the
  // example of two 25-pixel lines it starts at 74 + 24 = 98 and ends 24 pixels above the bottom.
  button[0] = kWidth - kPadding - kButtonWidth;
  button[1] = y + kPadding;
  button[2] = kButtonWidth;
  button[3] = kButtonHeight;
  Fill(box, button[0], button[1], button[2], button[3], kButton);
  const Bitmap ok = Line("OK", kFontSize, kButtonText);
  box.DrawOver(ok, button[0] + (kButtonWidth - ok.Width()) / 2,
               button[1] + (kButtonHeight - ok.Height()) / 2);
  return box;
}

bool DrawnErrorBox::Show(const std::string& title, const std::string& text, std::string& problem) {
  Bitmap box;
  int button[4] = {0, 0, 0, 0};
  // Composing comes before any window exists, so a font failure returns with nothing to close.
  try {
    box = Compose(text, button);
  } catch (const FontError& e) {
    problem = e.what();
    return false;
  }
  // Declared after `box` and therefore destroyed before it, which keeps the borrowed pixels valid
  // for the window's whole life.
  Window window(title, box, problem);
  if (!window.Open()) return false;
  window.Wait(button);
  return true;
}

}  // namespace zabo
