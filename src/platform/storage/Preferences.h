#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/storage/KeyValueStore.h"

namespace zabo {

// The engine's key-value preferences (launch counters and the like) in the SQLite file
// "prefs.db" of the data folder, same layout as the save file. A Set is seen by every Get at once
// but only reaches the disk at Save(), all pending values in one transaction; values set and not
// saved are lost when the process ends. Like the save file it keeps a good copy "prefs.db.bak",
// which replaces a damaged, empty or missing file. Main thread only.
class Preferences {
 public:
  static constexpr const char* kFileName = "prefs.db";

  explicit Preferences(std::filesystem::path file) : store_(std::move(file), WithGoodCopy()) {}

  bool HasKey(std::string_view key) const;
  // `defaultValue` when the key is absent or holds another type (the latter with a warning).
  int GetInt(std::string_view key, int defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  // Writes every pending value. A failed write is logged and the values stay pending.
  void Save();

  bool HasUnsavedChanges() const { return !pending_.empty(); }
  const std::filesystem::path& File() const { return store_.File(); }

 private:
  static KeyValueStoreOptions WithGoodCopy() {
    KeyValueStoreOptions options;
    options.keepGoodCopy = true;
    return options;
  }
  std::optional<std::string> Raw(std::string_view key) const;

  KeyValueStore store_;
  std::map<std::string, std::string, std::less<>> pending_;  // key -> JSON text
};

}  // namespace zabo
