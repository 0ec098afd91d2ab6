/*
 * Opens a library on construction and looks its functions up by name, turning failures into text.
 */
#include "platform/system/SharedLibrary.h"

#include <SDL2/SDL.h>

namespace zabo {

SharedLibrary::SharedLibrary(const std::string& fileName) : fileName_(fileName) {
  handle_ = SDL_LoadObject(fileName.c_str());
  if (!handle_) problem_ = "cannot load " + fileName + ": " + SDL_GetError();
}

void* SharedLibrary::Find(const char* name) {
  if (!handle_) return nullptr;
  void* function = SDL_LoadFunction(handle_, name);
  // Keeps the first problem only; later misses leave it as it was.
  if (!function && problem_.empty())
    problem_ = fileName_ + " has no function " + name + ": " + SDL_GetError();
  return function;
}

}  // namespace zabo
