#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zabo::tools {

// A folder of house-ad records and pictures, as the development server serves them:
//   appinfo/<bundle_identifier>.<lang>.json, appinfo/<bundle_identifier>.json,
//   appinfo/default.<lang>.json, appinfo/default.json   (the first that exists)
//   appimage/<imageid>.png, .jpg or .jpeg
// Names from a request are taken only when they are plain names (letters, digits, '.', '-', '_',
// not starting with a dot), so no request can reach outside the folder.
class HouseAdFolder {
 public:
  explicit HouseAdFolder(std::filesystem::path root) : root_(std::move(root)) {}

  struct File {
    std::string body;
    std::string contentType;
    std::filesystem::path path;
  };

  std::optional<File> AppInfo(std::string_view bundleIdentifier, std::string_view lang) const;
  std::optional<File> AppImage(std::string_view imageId) const;
  static bool PlainName(std::string_view name);
  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace zabo::tools
