/*
 * Does the file-level work on an SQLite store: testing it, giving its table a key, copying it
 * whole and keeping files aside under unused names. The functions share no state and work on the
 * database handle or path they are given. Failures reach the caller as StoreError,
 * SQLite::Exception or std::system_error, which FaultOf turns into one StoreFault; KeyEntries logs
 * SQLite's errors instead. Copies are synced here, while a rename into place needs SyncFolder
 * after it.
 */
#include "platform/storage/StoreFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <sqlite3.h>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <system_error>

#include "platform/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace zabo {
namespace {

namespace fs = std::filesystem;

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

void Sync(const fs::path& path, int flags) {
  const int fd = open(path.c_str(), flags | O_CLOEXEC);
  const bool synced = fd >= 0 && fsync(fd) == 0;
  // When open() fails, fsync() is skipped, so errno belongs to whichever call failed. It is saved
  // before close(), which may set it again.
  const int error = errno;
  if (fd >= 0) close(fd);
  if (!synced)
    throw std::system_error(error, std::generic_category(), "cannot sync " + path.string());
}

}  // namespace

const char* ToString(StoreFault fault) {
  switch (fault) {
    case StoreFault::Damage:
      return "Damage";
    case StoreFault::DiskFull:
      return "DiskFull";
    case StoreFault::NoAccess:
      return "NoAccess";
    case StoreFault::Locked:
      return "Locked";
    case StoreFault::IoError:
      return "IoError";
    case StoreFault::Other:
      break;
  }
  return "Other";
}

StoreFault ClassifySqlite(int code) {
  // An extended code keeps its primary code in the low byte: SQLITE_IOERR_READ is 266, and 266 &
  // 0xFF is 10, SQLITE_IOERR.
  switch (code & 0xFF) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return StoreFault::Damage;
    case SQLITE_FULL:
      return StoreFault::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
      return StoreFault::NoAccess;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return StoreFault::Locked;
    case SQLITE_IOERR:
      return StoreFault::IoError;
    default:
      return StoreFault::Other;
  }
}

StoreFault FaultOf(const std::exception& e) {
  if (const auto* store = dynamic_cast<const StoreError*>(&e)) return store->Fault();
  if (const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&e))
    return ClassifySqlite(sqlite->getExtendedErrorCode());
  // std::filesystem::filesystem_error derives from std::system_error, so what LinkAside throws is
  // sorted here along with the errors of Sync.
  if (const auto* system = dynamic_cast<const std::system_error*>(&e)) {
    switch (system->code().value()) {
      case ENOSPC:
      case EDQUOT:
        return StoreFault::DiskFull;
      case EACCES:
      case EPERM:
      case EROFS:
        return StoreFault::NoAccess;
      case EIO:
        return StoreFault::IoError;
      default:
        break;
    }
  }
  return StoreFault::Other;
}

// quick_check reads every page, which is what catches a truncated or overwritten file: SQLite
// itself would only notice when a lost page is first needed, possibly in the middle of a game.
void QuickCheck(SQLite::Database& db) {
  // A sound database gives the single row "ok"; a damaged one gives rows that name the problems,
  // joined here into one message. No row at all counts as damage too, since an empty verdict is
  // not "ok".
  SQLite::Statement check(db, "PRAGMA quick_check");
  std::string verdict;
  while (check.executeStep()) {
    if (!verdict.empty()) verdict += "; ";
    verdict += check.getColumn(0).getString();
  }
  if (verdict != "ok") throw StoreError(StoreFault::Damage, "integrity check failed: " + verdict);
}

void KeyEntries(SQLite::Database& db, const fs::path& file) {
  try {
    // Preparing is the whole test and writes nothing: SQLite refuses ON CONFLICT(key) when no
    // primary key or unique index covers `key`.
    SQLite::Statement upsert(db, kUpsertEntry);
  } catch (const SQLite::Exception&) {
    try {
      // Until commit() the old table stays: if a step throws, the destructor of `rebuild` rolls
      // the work back.
      SQLite::Transaction rebuild(db, SQLite::TransactionBehavior::IMMEDIATE);
      db.exec("CREATE TABLE entries_keyed(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
      // Rows go in by rising rowid and replace an earlier one with the same key, so (a, 1)
      // followed by (a, 2) leaves 2.
      db.exec(
          "INSERT OR REPLACE INTO entries_keyed(key, value) SELECT key, value FROM entries "
          "WHERE key IS NOT NULL AND value IS NOT NULL ORDER BY rowid");
      db.exec("DROP TABLE entries");
      db.exec("ALTER TABLE entries_keyed RENAME TO entries");
      rebuild.commit();
      Log::Error("The entries table of " + file.string() +
                 " had no key; rebuilt with one, keeping the last value of each key.");
    } catch (const SQLite::Exception& e) {
      Log::Error("The entries table of " + file.string() +
                 " has no key and cannot be rebuilt now (" + e.what() + "); writes will fail.");
    }
  }
}

bool HasEntriesTable(SQLite::Database& db) {
  SQLite::Statement query(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
  query.bind(1, "entries");
  return query.executeStep();
}

long long CountEntries(SQLite::Database& db) {
  if (!HasEntriesTable(db)) return 0;
  SQLite::Statement count(db, "SELECT count(*) FROM entries");
  return count.executeStep() ? count.getColumn(0).getInt64() : 0;
}

// The copy is a new file that nothing reads before it is renamed into place: it is written
// without a journal or syncs of its own, and synced once, as a whole, at the end.
void CopyDatabase(SQLite::Database& from, const fs::path& to) {
  std::error_code ec;
  fs::remove(to, ec);
  {
    // Closed at the end of this block, so SQLite is done with the file when Sync opens it.
    SQLite::Database copy(to.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    copy.exec("PRAGMA synchronous=OFF");
    copy.exec("PRAGMA journal_mode=OFF");
    SQLite::Backup(copy, from).executeStep();
    copy.exec("PRAGMA journal_mode=DELETE");
  }
  Sync(to, O_RDONLY);
}

void SyncFolder(const fs::path& folder) {
  // The parent path of a bare file name is empty, and open() fails on an empty path.
  Sync(folder.empty() ? fs::path(".") : folder, O_RDONLY | O_DIRECTORY);
}

fs::path LinkAside(const fs::path& file, const std::string& tag, bool hardLinks) {
  const std::string base = file.string() + tag + TimeStamp();
  bool links = hardLinks;
  for (long n = 1;; ++n) {
    // The stamp goes only to the second, so names made within one second can meet: the first is
    // plain, the next gets "-2", then "-3".
    const fs::path candidate = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
    std::error_code ec;
    if (links) fs::create_hard_link(file, candidate, ec);
    // The browser's file system has no hard links at all, and some others refuse them: a whole
    // copy is the second name there. Neither ever writes over a file that is there.
    if (!links || ec == std::errc::too_many_links || ec == std::errc::operation_not_permitted ||
        ec == std::errc::operation_not_supported || ec == std::errc::cross_device_link) {
      links = false;
      ec.clear();
      // With copy_options::none a taken name gives file_exists, as a link does, and the loop goes
      // on to the next number.
      fs::copy_file(file, candidate, fs::copy_options::none, ec);
      if (!ec) Sync(candidate, O_RDONLY);
    }
    if (!ec) return candidate;
    if (ec != std::errc::file_exists) throw fs::filesystem_error("cannot keep aside", file, ec);
  }
}

}  // namespace zabo
