#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace zabo::test {

// A file's whole contents, as bytes: empty when there is none.
inline std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the save file holds for another process under `key`: what a kill at this moment would
// leave to the next start.
inline std::optional<std::string> OnDisk(const std::filesystem::path& file,
                                         const std::string& key) {
  SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
  SQLite::Statement query(db, "SELECT value FROM entries WHERE key = ?");
  query.bind(1, key);
  if (!query.executeStep()) return std::nullopt;
  return query.getColumn(0).getString();
}

// Another process's connection holding the file's write lock: every commit is refused meanwhile.
class HeldWriteLock {
 public:
  explicit HeldWriteLock(const std::filesystem::path& file)
      : db_(file.string(), SQLite::OPEN_READWRITE) {
    db_.exec("BEGIN EXCLUSIVE");
  }
  ~HeldWriteLock() { db_.exec("ROLLBACK"); }
  HeldWriteLock(const HeldWriteLock&) = delete;
  HeldWriteLock& operator=(const HeldWriteLock&) = delete;

 private:
  SQLite::Database db_;
};

}  // namespace zabo::test
