/*
 * Looks up JSON and image files in two subfolders of a root. Both lookups check the requested
 * names with PlainName before building a path, then try candidates in order and return the first
 * readable one with its content type.
 */
#include "HouseAdFolder.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace zabo::tools {
namespace {

std::optional<std::string> Read(const std::filesystem::path& path) {
  std::error_code error;
  // With the error code a missing path gives false instead of throwing. An empty file still yields
  // an empty string, not nullopt.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

bool HouseAdFolder::PlainName(std::string_view name) {
  // Refusing a leading dot rules out "..", and the loop refuses slashes, so a name stays one path
  // component.
  if (name.empty() || name.size() > 128 || name.front() == '.') return false;
  for (const char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '.' || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::optional<HouseAdFolder::File> HouseAdFolder::AppInfo(std::string_view bundleIdentifier,
                                                          std::string_view lang) const {
  std::vector<std::string> names;
  // For "app" and "en" the order is app.en.json, app.json, default.en.json, default.json.
  for (const std::string_view base : {bundleIdentifier, std::string_view("default")}) {
    if (!PlainName(base)) continue;
    if (PlainName(lang)) names.push_back(std::string(base) + "." + std::string(lang) + ".json");
    names.push_back(std::string(base) + ".json");
  }
  for (const std::string& name : names) {
    const auto path = root_ / "appinfo" / name;
    if (auto body = Read(path)) return File{std::move(*body), "application/json", path};
  }
  return std::nullopt;
}

std::optional<HouseAdFolder::File> HouseAdFolder::AppImage(std::string_view imageId) const {
  if (!PlainName(imageId)) return std::nullopt;
  const std::pair<const char*, const char*> kinds[] = {
      {".png", "image/png"}, {".jpg", "image/jpeg"}, {".jpeg", "image/jpeg"}};
  for (const auto& [extension, type] : kinds) {
    const auto path = root_ / "appimage" / (std::string(imageId) + extension);
    if (auto body = Read(path)) return File{std::move(*body), type, path};
  }
  return std::nullopt;
}

}  // namespace zabo::tools
