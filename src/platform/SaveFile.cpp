/*
 * The untemplated half of SaveFile: parses stored JSON text and builds the errors that its
 * templates throw.
 */
#include "platform/SaveFile.h"

namespace zabo {

std::optional<nlohmann::json> SaveFile::Read(std::string_view key) const {
  auto text = store_.Get(key);
  // An absent key is an ordinary result, which Load may answer with its default; text that does
  // not parse throws instead.
  if (!text) return std::nullopt;
  auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded())
    throw std::runtime_error("Save file: the value under key \"" + std::string(key) +
                             "\" is not readable");
  return json;
}

void SaveFile::CannotStore(std::string_view key, const char* reason) {
  throw std::runtime_error("Save file: the value for key \"" + std::string(key) +
                           "\" cannot be stored: " + reason);
}

void SaveFile::WrongType(std::string_view key, const nlohmann::json& j, const std::string& reason) {
  std::string stored = j.dump();
  // Keeps the message short: an 81-byte value becomes 77 bytes and three dots, 80 in all.
  if (stored.size() > 80) stored = stored.substr(0, 77) + "...";
  throw std::runtime_error("Save file: the value under key \"" + std::string(key) +
                           "\" is of another type (" + stored + ")" +
                           (reason.empty() ? "" : ": " + reason));
}

}  // namespace zabo
