#pragma once

#include <string>

#include "platform/render/Bitmap.h"

namespace zabo {

// A message box that the game draws itself, in a small window of its own, with the game's font:
// where the system's box cannot show (no helper program, an X server without the core fonts
// SDL's own box draws with) or could not show the player's language. Closed by its OK button,
// Enter, Escape, the window's close button or a quit signal.
class DrawnErrorBox {
 public:
  // False, with `problem` saying why, when no window can be opened (no display) or the font is
  // missing.
  static bool Show(const std::string& title, const std::string& text, std::string& problem);

  // The box as it is drawn: the text wrapped in a panel with an OK button, whose place `button`
  // gets (x, y, width, height in pixels).
  static Bitmap Compose(const std::string& text, int button[4]);
};

}  // namespace zabo
