#include "items/ItemMasterLoader.h"

#include <cstddef>

#include "platform/Log.h"
#include "platform/storage/JsonInteger.h"

namespace zabo {
namespace {

using nlohmann::json;

// Ids outside this range are warned about but kept; ids missing from it are errors. The warning in
// LoadText spells out "1 to 4", so change it together with these.
constexpr int kFirstMenuId = 1;
constexpr int kLastMenuId = 4;

// A value as a fault message shows it: a list or a record by its kind alone, since writing out
// one nested thousands deep would take the stack with it; a long text cut short.
std::string Shown(const json& value) {
  if (value.is_array()) return "a list";
  if (value.is_object()) return "a record";
  std::string text = value.dump();
  constexpr std::size_t kLongest = 40;
  if (text.size() <= kLongest) return text;
  // Leaves 37 bytes of text and 3 for the dots. text[cut] is the first byte dropped; while it is a
  // UTF-8 continuation byte the cut moves back, so a three-byte character at bytes 36 to 38 is
  // dropped whole and cut ends at 36.
  std::size_t cut = kLongest - 3;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8
  return text.substr(0, cut) + "...";
}

// The text field `key` of an entry, or none (with the reason in `fault`).
std::optional<std::string> TextField(const json& entry, const char* key, std::string& fault) {
  if (!entry.contains(key)) {
    fault = std::string("has no \"") + key + "\"";
    return std::nullopt;
  }
  const json& value = entry[key];
  // The type is tested first because get<std::string>() throws for a value that is not a string.
  if (!value.is_string() || value.get<std::string>().empty()) {
    fault = std::string("\"") + key + "\" must be a non-empty text, not " + Shown(value);
    return std::nullopt;
  }
  return value.get<std::string>();
}

}  // namespace

std::optional<ItemMaster::ItemParam> ItemMasterLoader::Read(const json& entry,
                                                            std::string& fault) const {
  if (!entry.is_object()) {
    fault = "is not a record";
    return std::nullopt;
  }
  if (!entry.contains("id")) {
    fault = "has no \"id\"";
    return std::nullopt;
  }
  const auto id = JsonInteger(entry["id"]);
  if (!id) {
    fault = "\"id\" must be a whole number, not " + Shown(entry["id"]);
    return std::nullopt;
  }
  ItemMaster::ItemParam param;
  param.id = *id;
  auto name = TextField(entry, "name", fault);
  if (!name) return std::nullopt;
  auto detail = TextField(entry, "detail", fault);
  if (!detail) return std::nullopt;
  auto fileName = TextField(entry, "fileName", fault);
  if (!fileName) return std::nullopt;
  param.name = *name;
  param.detail = *detail;
  param.fileName = *fileName;
  return param;
}

void ItemMasterLoader::Check(const ItemMaster::ItemParam& param, const std::string& named) {
  if (!seen_.insert(param.id).second)
    Log::Warning(named + " repeats an id; the earlier entry of that id is used");
  else if (param.id < kFirstMenuId || param.id > kLastMenuId)
    Log::Warning(named + " is not one of the items 1 to 4");
}

void ItemMasterLoader::Checked(const std::string& where) {
  for (int id = kFirstMenuId; id <= kLastMenuId; ++id)
    if (!seen_.count(id))
      Log::Error(where + ": has no entry for item id " + std::to_string(id) +
                 "; that item cannot be shown");
}

}  // namespace zabo
