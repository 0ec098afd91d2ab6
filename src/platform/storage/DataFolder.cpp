/*
 * Path() settles the folder afresh on each call: the override if one is set, else SDL's path,
 * tested by Prepare() before it is handed out. Nothing is cached, so Override() changes later
 * calls only, and paths already returned stay as they were.
 */
#include "platform/storage/DataFolder.h"

#include <SDL.h>
#include <unistd.h>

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
  // SDL allocated the string and leaves it to the caller to free; `path` holds its own copy by
  // now.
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
    // Held for the copy alone, so slow disk work further down does not block Override().
    std::lock_guard lock(g_mutex);
    folder = g_override;
  }
  const bool given = !folder.empty();
  if (!given) folder = SdlPrefPath();
  if (!folder.empty()) {
    const std::string problem = Prepare(folder);
    if (problem.empty() || given) {
      if (!problem.empty()) Log::Error("Data folder " + folder.string() + ": " + problem);
      return folder;
    }
    Log::Error("Preference folder " + folder.string() + ": " + problem);
  }
  std::error_code ec;
  // When the working directory cannot be read, current_path(ec) is empty and the folder becomes
  // the relative "zabo-data".
  folder = std::filesystem::current_path(ec) / "zabo-data";
  Log::Warning("Saving in " + folder.string() + " instead");
  std::filesystem::create_directories(folder, ec);
  return folder;
}

std::string DataFolder::Prepare(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return "cannot create the folder " + folder.string() + ": " + ec.message();
  if (!std::filesystem::is_directory(folder, ec)) return folder.string() + " is not a folder";
  // Adding files to a folder takes write permission, and reaching them by name takes search
  // permission (X_OK).
  if (access(folder.c_str(), W_OK | X_OK) != 0)
    return "cannot write in the folder " + folder.string();
  return {};
}

}  // namespace zabo
