#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SQLite {
class Database;
}

namespace zabo {

// Text values under text keys in an SQLite file with one table,
// entries(key TEXT PRIMARY KEY, value TEXT NOT NULL). The save file and the preferences are built
// on it. Every write is one committed transaction, so a crash leaves either the old or the new
// value, never half of one.
//
// Opening never fails: a file that is damaged or unreadable is moved aside as
// "<name>.damaged-<time>" (kept for recovery), an error is logged and a fresh file is opened in its
// place. If even that is impossible the store lives in memory for this run, with an error logged.
// Main thread only.
class KeyValueStore {
 public:
  explicit KeyValueStore(std::filesystem::path file);
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  bool Has(std::string_view key) const;
  std::optional<std::string> Get(std::string_view key) const;
  std::vector<std::string> Keys() const;

  // Write failures (disk full, file removed underneath) throw std::runtime_error naming the key.
  void Put(std::string_view key, std::string_view value);
  // All of them in one transaction.
  void PutAll(const std::map<std::string, std::string, std::less<>>& values);
  void Remove(std::string_view key);

  const std::filesystem::path& File() const { return file_; }
  // False when the file could not be opened at all and the values only live in memory.
  bool Persistent() const { return persistent_; }
  // Where a damaged file was moved when this store was opened; empty when nothing was moved.
  const std::filesystem::path& MovedAside() const { return movedAside_; }

 private:
  void Open();
  std::filesystem::path file_;
  std::filesystem::path movedAside_;
  std::unique_ptr<SQLite::Database> db_;
  bool persistent_ = true;
};

}  // namespace zabo
