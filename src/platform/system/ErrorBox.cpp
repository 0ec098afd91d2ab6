#include "platform/system/ErrorBox.h"

#include <SDL.h>

#include "platform/Log.h"
#include "platform/window/DrawnErrorBox.h"

namespace zabo {

bool ErrorBox::Show(const std::string& title, const std::string& text, std::string& problem) {
  // SDL shows a box on whatever display it finds, even when told to draw on none.
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  const std::string named = driver ? driver : "";
  if (named == "dummy" || named == "offscreen") {
    problem = "the video driver " + named + " has no display";
    return false;
  }
  // With nothing to show it on, SDL would still start its helper program and fork for X11's box,
  // and a forked child of a process with threads can hang for good.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
    problem = "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return false;
  }
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0)
    return true;
  // SDL tries a helper program (zenity) first, then X11's own box, which draws with the X
  // server's core fonts: where those are missing (Xvfb, many a desktop of today) it fails in a
  // child process and leaves the helper's error as the only word. And neither may draw the
  // player's language. The game's own font does.
  Log::Info(std::string("The system's message box did not show (") + SDL_GetError() +
            "); the game draws its own.");
  return DrawnErrorBox::Show(title, text, problem);
}

}  // namespace zabo
