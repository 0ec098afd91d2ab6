/*
 * Settles where the game's data lives: the override if set, else SDL's preference path, else
 * zabo-data under the working directory. Path() decides anew on each call, so Override() must come
 * before the first Path() it should affect.
 */
#include "platform/DataFolder.h"

#include <SDL.h>

#include <mutex>
#include <system_error>

#include "platform/Log.h"

namespace zabo {
namespace {

std::mutex g_mutex;
std::filesystem::path g_override;

std::filesystem::path SdlPrefPath() {
  char* raw = SDL_GetPrefPath(DataFolder::kOrganization, DataFolder::kApplication);
  if (!raw) {
    Log::Error(std::string("No preference path from SDL: ") + SDL_GetError());
    return {};
  }
  std::filesystem::path path = raw;
  // SDL allocated the string; the path above holds its own copy.
  SDL_free(raw);
  return path;
}

}  // namespace

void DataFolder::Override(std::filesystem::path folder) {
  std::lock_guard lock(g_mutex);
  g_override = std::move(folder);
}

std::filesystem::path DataFolder::Path() {
  std::filesystem::path folder;
  {
    // The lock covers only the copy, not the disk work below.
    std::lock_guard lock(g_mutex);
    folder = g_override;
  }
  if (folder.empty()) folder = SdlPrefPath();
  std::error_code ec;
  if (!folder.empty()) {
    std::filesystem::create_directories(folder, ec);
    if (!ec && std::filesystem::is_directory(folder, ec)) return folder;
    Log::Error("Cannot create the data folder " + folder.string() + ": " + ec.message());
  }
  folder = std::filesystem::current_path(ec) / "zabo-data";
  std::filesystem::create_directories(folder, ec);
  return folder;
}

}  // namespace zabo
