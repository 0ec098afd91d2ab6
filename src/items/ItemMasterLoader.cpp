/*
 * Turns JSON text into an item catalogue, logging what is wrong and keeping what is usable.
 * LoadFile reads the whole file and hands it to LoadText, which parses it, checks the outer shape
 * and passes each entry to ReadEntry. That function gives back either a record or a reason in
 * `fault`, which LoadText puts into its log line. Both loaders return a catalogue, possibly an
 * empty one, and not a null pointer.
 */
#include "items/ItemMasterLoader.h"

#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace zabo::ItemMasterLoader {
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

std::string EntryName(std::size_t index, const json& entry) {
  std::string name = "entry " + std::to_string(index);
  // The const operator[] must not be given a missing key, so `contains` is asked first, here and
  // in the readers below.
  if (entry.is_object() && entry.contains("id") && entry["id"].is_number_integer())
    name += " (id " + entry["id"].dump() + ")";
  return name;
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

std::optional<ItemMaster::ItemParam> ReadEntry(const json& entry, std::string& fault) {
  if (!entry.is_object()) {
    fault = "is not a record";
    return std::nullopt;
  }
  if (!entry.contains("id")) {
    fault = "has no \"id\"";
    return std::nullopt;
  }
  const json& id = entry["id"];
  // Read as long long so that 3000000000, which an int cannot hold, is refused instead of
  // narrowed. A fraction such as 2.0 or a quoted "2" fails the type test before that.
  if (!id.is_number_integer() || id.get<long long>() < std::numeric_limits<int>::min() ||
      id.get<long long>() > std::numeric_limits<int>::max()) {
    fault = "\"id\" must be a whole number, not " + Shown(id);
    return std::nullopt;
  }
  ItemMaster::ItemParam param;
  param.id = id.get<int>();
  // The first faulty field ends the entry, so the log names one fault per entry even if several
  // fields are bad.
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

}  // namespace

std::filesystem::path DefaultPath() {
  return std::filesystem::path(ZABO_ASSET_DIR) / "data" / "ItemMaster.json";
}

std::shared_ptr<ItemMaster> LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Item catalogue " + file.string() + ": cannot be read; no items are available");
    return std::make_shared<ItemMaster>(std::vector<ItemMaster::ItemParam>{});
  }
  std::ostringstream text;
  text << in.rdbuf();
  return LoadText(text.str(), file.string());
}

std::shared_ptr<ItemMaster> LoadText(std::string_view text, std::string_view source) {
  const std::string where = "Item catalogue " + std::string(source);
  std::vector<ItemMaster::ItemParam> params;
  // The last argument turns exceptions off: a syntax error comes back as a discarded value, tested
  // next.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    Log::Error(where + ": not valid JSON; no items are available");
    return std::make_shared<ItemMaster>(std::move(params));
  }
  if (!root.is_object() || !root.contains("itemParams") || !root["itemParams"].is_array()) {
    Log::Error(where + ": needs a list \"itemParams\"; no items are available");
    return std::make_shared<ItemMaster>(std::move(params));
  }

  std::set<int> seen;
  const json& entries = root["itemParams"];
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const json& entry = entries[i];
    std::string fault;
    auto param = ReadEntry(entry, fault);
    if (!param) {
      Log::Error(where + ": " + EntryName(i, entry) + " " + fault + "; the entry is left out");
      continue;
    }
    // A repeated id is still stored. With ids 1, 2, 1 the catalogue holds three records, and
    // GetItem(1) stops at the first.
    if (!seen.insert(param->id).second)
      Log::Warning(where + ": " + EntryName(i, entry) +
                   " repeats an id; the earlier entry of that id is used");
    else if (param->id < kFirstMenuId || param->id > kLastMenuId)
      Log::Warning(where + ": " + EntryName(i, entry) + " is not one of the items 1 to 4");
    params.push_back(std::move(*param));
  }
  // `seen` holds only ids of accepted entries, so an id whose sole entry was left out above is
  // reported here as well.
  for (int id = kFirstMenuId; id <= kLastMenuId; ++id)
    if (!seen.count(id))
      Log::Error(where + ": has no entry for item id " + std::to_string(id) +
                 "; that item cannot be shown");
  return std::make_shared<ItemMaster>(std::move(params));
}

}  // namespace zabo::ItemMasterLoader
