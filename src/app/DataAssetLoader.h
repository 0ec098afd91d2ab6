#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace zabo {

// How a data asset is named in its messages, and where its entries are.
struct DataAssetNames {
  const char* file;       // in assets/data, where the game finds it
  const char* asset;      // "Item catalogue": every message starts with it and the file
  const char* list;       // the key of the root record's list of entries
  const char* entry;      // "entry": an entry is named so, with its place in the list
  const char* idKey;      // the key whose whole number names an entry too, when it has one
  const char* idLabel;    // how that number is labelled in the name: "id"
  const char* whenEmpty;  // what it means for the game when the asset gives no list
};

// The frame of reading one of the game's data assets: a JSON record holding a list of entries,
// made into a Catalogue (constructed from the std::vector<Entry> of the entries kept).
// Bad data never stops the game: each fault is logged as an error naming the file and the
// entry, a faulty entry is left out, and a file that cannot be read, is no JSON or has no list
// gives an empty catalogue. The Loader deriving from this keeps only what is its own: its
// kNames, how an entry is read and how it is checked.
template <class Loader, class Catalogue, class Entry>
class DataAssetLoader {
 public:
  static std::filesystem::path DefaultPath() {
    return std::filesystem::path(ZABO_ASSET_DIR) / "data" / Loader::kNames.file;
  }
  static std::shared_ptr<Catalogue> LoadFile(const std::filesystem::path& file) {
    return std::make_shared<Catalogue>(Loader().EntriesOfFile(file));
  }
  // `source` names the text in messages, as a file name would.
  static std::shared_ptr<Catalogue> LoadText(std::string_view json, std::string_view source) {
    return std::make_shared<Catalogue>(Loader().EntriesOfText(json, source));
  }

 protected:
  DataAssetLoader() = default;
  ~DataAssetLoader() = default;

  // The entry, or none with what is wrong with it in `fault` ("has no \"id\""): it is left out.
  virtual std::optional<Entry> Read(const nlohmann::json& entry, std::string& fault) const = 0;
  // An entry that was read, before it is kept; `named` names the file and the entry for a
  // message ("Item catalogue a.json: entry 3 (id 2)").
  virtual void Check(const Entry&, const std::string& named) { (void)named; }
  // Every entry of the list has been read; `where` names the file for a message.
  virtual void Checked(const std::string& where) { (void)where; }

 private:
  static constexpr const DataAssetNames& Names() { return Loader::kNames; }

  std::vector<Entry> EntriesOfFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      Log::Error(Where(file.string()) + ": cannot be read; " + Names().whenEmpty);
      return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return EntriesOfText(text.str(), file.string());
  }

  std::vector<Entry> EntriesOfText(std::string_view text, std::string_view source) {
    const std::string where = Where(source);
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
      Log::Error(where + ": not valid JSON; " + Names().whenEmpty);
      return {};
    }
    if (!root.is_object() || !root.contains(Names().list) || !root[Names().list].is_array()) {
      Log::Error(where + ": needs a list \"" + Names().list + "\"; " + Names().whenEmpty);
      return {};
    }
    std::vector<Entry> entries;
    const nlohmann::json& list = root[Names().list];
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string named = where + ": " + EntryName(i, list[i]);
      std::string fault;
      auto entry = Read(list[i], fault);
      if (!entry) {
        Log::Error(named + " " + fault + "; the " + Names().entry + " is left out");
        continue;
      }
      Check(*entry, named);
      entries.push_back(std::move(*entry));
    }
    Checked(where);
    return entries;
  }

  std::string Where(std::string_view source) const {
    return Names().asset + std::string(" ") + std::string(source);
  }
  std::string EntryName(std::size_t index, const nlohmann::json& entry) const {
    std::string name = Names().entry + std::string(" ") + std::to_string(index);
    if (entry.is_object() && entry.contains(Names().idKey) &&
        entry[Names().idKey].is_number_integer())
      name += std::string(" (") + Names().idLabel + " " + entry[Names().idKey].dump() + ")";
    return name;
  }
};

}  // namespace zabo
