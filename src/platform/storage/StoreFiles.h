#pragma once

#include <exception>
#include <filesystem>
#include <string>

#include "platform/storage/KeyValueStore.h"

namespace SQLite {
class Database;
}

namespace zabo {

// The file work under a KeyValueStore: checking a database, copying it whole, keeping files
// aside under names that are never taken twice.

// Stores one entry's value, whether its key is there or not.
inline constexpr const char* kUpsertEntry =
    "INSERT INTO entries(key, value) VALUES(?, ?) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";

// A table of entries without its key cannot take the upsert; rebuilt with one, the last value of
// each key kept, every write works again. What fails is logged, naming `file`.
void KeyEntries(SQLite::Database& db, const std::filesystem::path& file);

// What an SQLite result code says of the file: SQLITE_FULL is DiskFull, SQLITE_CORRUPT Damage.
StoreFault ClassifySqlite(int code);
// What the failure `e` of a store's file work says: a StoreError its fault, an SQLite error its
// code, a system error its errno (ENOSPC is DiskFull), anything else Other.
StoreFault FaultOf(const std::exception& e);

// Throws StoreError(Damage) unless PRAGMA quick_check finds every page sound.
void QuickCheck(SQLite::Database& db);
// Whether the database has the store's table "entries", and how many rows it holds (0 without).
bool HasEntriesTable(SQLite::Database& db);
long long CountEntries(SQLite::Database& db);
// Copies every page of `from` into a new file `to` and syncs it; throws on failure.
void CopyDatabase(SQLite::Database& from, const std::filesystem::path& to);
// Syncs the folder itself, so that a rename in it survives a power cut.
void SyncFolder(const std::filesystem::path& folder);
// Links `file` under a new name "<file><tag><time>" (with "-<n>" when that is taken) and returns
// that name; the link is made only where no file is, so nothing is ever overwritten. Where the
// file system has no hard links (the browser's), or `hardLinks` is false, the new name gets a
// whole copy instead. Throws std::filesystem::filesystem_error when neither can be made.
std::filesystem::path LinkAside(const std::filesystem::path& file, const std::string& tag,
                                bool hardLinks = true);

}  // namespace zabo
