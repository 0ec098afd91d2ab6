#pragma once

#include <filesystem>
#include <string>

namespace zabo {

// The folder of the save file and the preferences: SDL's preference path for the maker "Brelin"
// and the game "Zabo", or the folder given with --data-dir.
class DataFolder {
 public:
  static constexpr const char* kOrganization = "Brelin";
  static constexpr const char* kApplication = "Zabo";

  // Replaces SDL's preference path from now on; an empty path goes back to it.
  static void Override(std::filesystem::path folder);
  // The folder, created if missing. If SDL knows no preference path (or it cannot be created),
  // an error is logged and a "zabo-data" folder in the working directory is used instead. A
  // folder given through Override() is never swapped for another: if it cannot be created, the
  // error is logged and the path is returned all the same, so that nothing is saved elsewhere.
  static std::filesystem::path Path();
  // Creates `folder` if it is missing and tells what keeps it from holding the save file: empty
  // when it is a folder this process can write in.
  static std::string Prepare(const std::filesystem::path& folder);
};

}  // namespace zabo
