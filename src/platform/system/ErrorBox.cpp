#include "platform/system/ErrorBox.h"

#include <SDL.h>

namespace zabo {

bool ErrorBox::Show(const std::string& title, const std::string& text, std::string& problem) {
  // SDL shows a box on whatever display it finds, even when told to draw on none.
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  const std::string named = driver ? driver : "";
  if (named == "dummy" || named == "offscreen") {
    problem = "the video driver " + named + " has no display";
    return false;
  }
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0)
    return true;
  problem = SDL_GetError();
  return false;
}

}  // namespace zabo
