#include "platform/storage/KeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <system_error>

#include "platform/Log.h"
#include "platform/system/OutsideFile.h"

namespace zabo {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUpsert =
    "INSERT INTO entries(key, value) VALUES(?, ?) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";

StoreFault Classify(int code) {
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

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

fs::path FreeDamagedName(const fs::path& file) {
  const std::string base = file.string() + ".damaged-" + TimeStamp();
  fs::path candidate = base;
  std::error_code ec;
  for (int n = 2; fs::exists(candidate, ec) && n < 1000; ++n)
    candidate = base + "-" + std::to_string(n);
  return candidate;
}

// quick_check reads every page, which is what catches a truncated or overwritten file: SQLite
// itself would only notice when a lost page is first needed, possibly in the middle of a game.
void QuickCheck(SQLite::Database& db) {
  SQLite::Statement check(db, "PRAGMA quick_check");
  std::string verdict;
  while (check.executeStep()) {
    if (!verdict.empty()) verdict += "; ";
    verdict += check.getColumn(0).getString();
  }
  if (verdict != "ok") throw StoreError(StoreFault::Damage, "integrity check failed: " + verdict);
}

// Copies every page of `from` into a new file `to`, a plain single file without a log beside it.
// The copy is a new file that nothing reads before it is renamed into place: it is written
// without a journal or syncs of its own, and synced once, as a whole, at the end.
void CopyDatabase(SQLite::Database& from, const fs::path& to) {
  std::error_code ec;
  fs::remove(to, ec);
  {
    SQLite::Database copy(to.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    copy.exec("PRAGMA synchronous=OFF");
    copy.exec("PRAGMA journal_mode=OFF");
    SQLite::Backup(copy, from).executeStep();
    copy.exec("PRAGMA journal_mode=DELETE");
  }
  const int fd = open(to.c_str(), O_RDONLY | O_CLOEXEC);
  const bool synced = fd >= 0 && fsync(fd) == 0;
  if (fd >= 0) close(fd);
  if (!synced) throw std::runtime_error("cannot sync " + to.string() + ": " + std::strerror(errno));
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

KeyValueStore::KeyValueStore(fs::path file, Options options)
    : file_(std::move(file)), options_(options) {
  Open();
}

KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::Fail(const std::string& doing, const std::exception& e) const {
  if (const auto* store = dynamic_cast<const StoreError*>(&e))
    throw StoreError(store->Fault(), "Cannot " + doing + " " + file_.string() + ": " + e.what());
  StoreFault fault = StoreFault::Other;
  if (const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&e))
    fault = Classify(sqlite->getExtendedErrorCode());
  throw StoreError(fault, "Cannot " + doing + " " + file_.string() + ": " + e.what());
}

void KeyValueStore::OpenChecked(bool writable, bool exclusive) {
  db_.reset();
  try {
    db_ = std::make_unique<SQLite::Database>(
        file_.string(),
        writable ? SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE : SQLite::OPEN_READONLY);
    db_->setBusyTimeout(options_.busyTimeoutMs);
    // Set before the first read, this keeps the log's index in memory instead of the shared
    // "-shm" file, which a full disk may not have room for.
    if (exclusive) db_->exec("PRAGMA locking_mode=EXCLUSIVE");
    QuickCheck(*db_);
    if (writable) {
      // WAL with full sync: a commit is on disk when the call returns, and a killed process
      // leaves a log that the next open replays or drops as a whole.
      db_->exec("PRAGMA journal_mode=WAL");
      db_->exec("PRAGMA synchronous=FULL");
      db_->exec("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    }
    SQLite::Statement probe(*db_, "SELECT key, value FROM entries LIMIT 1");
    probe.executeStep();
    if (options_.maxPageCount > 0)
      db_->exec("PRAGMA max_page_count=" + std::to_string(options_.maxPageCount));
  } catch (const std::exception& e) {
    db_.reset();
    Fail("open", e);
  }
  if (!writable) return;
  // A table without its key cannot take an upsert; rebuilt with one, the last value of each key
  // kept, every write works again.
  try {
    SQLite::Statement upsert(*db_, kUpsert);
  } catch (const SQLite::Exception&) {
    try {
      SQLite::Transaction rebuild(*db_, SQLite::TransactionBehavior::IMMEDIATE);
      db_->exec("CREATE TABLE entries_keyed(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
      db_->exec(
          "INSERT OR REPLACE INTO entries_keyed(key, value) SELECT key, value FROM entries "
          "WHERE key IS NOT NULL AND value IS NOT NULL ORDER BY rowid");
      db_->exec("DROP TABLE entries");
      db_->exec("ALTER TABLE entries_keyed RENAME TO entries");
      rebuild.commit();
      Log::Error("The entries table of " + file_.string() +
                 " had no key; rebuilt with one, keeping the last value of each key.");
    } catch (const SQLite::Exception& e) {
      Log::Error("The entries table of " + file_.string() +
                 " has no key and cannot be rebuilt now (" + e.what() + "); writes will fail.");
    }
  }
}

void KeyValueStore::Open() {
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  // A FIFO in the file's place would hold the open for good, a device has no end: neither is
  // opened, nor a folder, and none is moved aside or written over.
  if (const std::string kind = OutsideFile::KindProblem(file_); !kind.empty()) {
    OpenInMemory(StoreError(StoreFault::NoAccess, kind));
    return;
  }
  const bool existed = fs::exists(file_, ec);
  std::optional<StoreError> trouble;
  if (options_.readOnly) {
    trouble = StoreError(StoreFault::NoAccess, "Opened without write access: " + file_.string());
  } else {
    try {
      OpenChecked(true);
      opening_ = existed ? StoreOpening::Opened : StoreOpening::Created;
      if (options_.keepGoodCopy && existed) KeepGoodCopy();
      return;
    } catch (const StoreError& e) {
      if (e.Fault() == StoreFault::Damage) {
        OpenInPlaceOfDamaged(e);
        return;
      }
      trouble = e;
    }
  }
  // Trouble says nothing about the data: the file stays where it is, read as it is if it can be.
  // Without sharing the file with other connections it may even be written once there is room.
  if (trouble->Fault() != StoreFault::Locked && !options_.readOnly) {
    try {
      OpenChecked(true, true);
      opening_ = existed ? StoreOpening::Opened : StoreOpening::Created;
      Log::Error(std::string(trouble->what()) +
                 "; opened for this process alone, which keeps other programs out of it.");
      return;
    } catch (const StoreError&) {
    }
  }
  try {
    OpenChecked(false);
    opening_ = StoreOpening::ReadOnly;
    openingFault_ = trouble->Fault();
    Log::Error(std::string(trouble->what()) +
               "; the file is read as it is, and what changes is kept in memory while the game "
               "runs.");
  } catch (const StoreError&) {
    OpenInMemory(*trouble);
  }
}

void KeyValueStore::OpenInPlaceOfDamaged(const StoreError& damage) {
  if (!MoveAside()) {
    OpenInMemory(damage);
    return;
  }
  const bool restored = options_.keepGoodCopy && RestoreGoodCopy();
  try {
    OpenChecked(true);
    opening_ = restored ? StoreOpening::Restored : StoreOpening::StartedFresh;
    Log::Error(std::string(damage.what()) + "; the damaged file was moved aside as " +
               movedAside_.string() +
               (restored ? ", and its last good copy restored." : "; starting with a fresh one."));
  } catch (const StoreError& e) {
    OpenInMemory(e);
  }
}

bool KeyValueStore::MoveAside() {
  std::error_code ec;
  const fs::path aside = FreeDamagedName(file_);
  fs::rename(file_, aside, ec);
  if (ec) {
    Log::Error("Cannot move the damaged file " + file_.string() + " aside: " + ec.message());
    return false;
  }
  // The log belongs to the damaged data: left beside a fresh file it would be replayed into it.
  for (const char* companion : {"-wal", "-journal"}) {
    const fs::path from = file_.string() + companion;
    if (fs::exists(from, ec)) fs::rename(from, aside.string() + companion, ec);
  }
  fs::remove(file_.string() + "-shm", ec);
  movedAside_ = aside;
  return true;
}

void KeyValueStore::KeepGoodCopy() {
  // Written under another name and renamed over the old copy, so that there always is one whole
  // copy, whenever the process dies.
  const fs::path next = GoodCopy().string() + ".tmp";
  std::error_code ec;
  try {
    CopyDatabase(*db_, next);
    fs::rename(next, GoodCopy());
  } catch (const std::exception& e) {
    fs::remove(next, ec);
    Log::Error("No good copy of " + file_.string() + " taken: " + e.what());
  }
}

bool KeyValueStore::RestoreGoodCopy() {
  std::error_code ec;
  if (!fs::exists(GoodCopy(), ec)) return false;
  const fs::path next = file_.string() + ".restoring";
  try {
    SQLite::Database copy(GoodCopy().string(), SQLite::OPEN_READONLY);
    QuickCheck(copy);
    CopyDatabase(copy, next);
    fs::rename(next, file_);
    return true;
  } catch (const std::exception& e) {
    fs::remove(next, ec);
    Log::Error("The good copy " + GoodCopy().string() + " cannot be restored: " + e.what());
    return false;
  }
}

void KeyValueStore::OpenInMemory(const StoreError& why) {
  opening_ = StoreOpening::Unavailable;
  openingFault_ = why.Fault();
  Log::Error(std::string(why.what()) +
             "; the file is left as it is, and values are kept in memory for this run only.");
  db_ = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE);
  db_->exec("CREATE TABLE entries(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
}

std::optional<std::string> KeyValueStore::Get(std::string_view key) const {
  try {
    SQLite::Statement query(*db_, "SELECT value FROM entries WHERE key = ?");
    query.bind(1, std::string(key));
    if (!query.executeStep()) return std::nullopt;
    return query.getColumn(0).getString();
  } catch (const std::exception& e) {
    Fail("read key \"" + std::string(key) + "\" from", e);
  }
}

std::map<std::string, std::string, std::less<>> KeyValueStore::All() const {
  try {
    SQLite::Statement query(*db_, "SELECT key, value FROM entries");
    std::map<std::string, std::string, std::less<>> all;
    while (query.executeStep())
      all.insert_or_assign(query.getColumn(0).getString(), query.getColumn(1).getString());
    return all;
  } catch (const std::exception& e) {
    Fail("read", e);
  }
}

void KeyValueStore::Write(const Changes& changes) {
  if (changes.empty()) return;
  Transaction([&] { return changes; });
}

void KeyValueStore::Transaction(const std::function<Changes()>& body) {
  try {
    SQLite::Transaction transaction(*db_, SQLite::TransactionBehavior::IMMEDIATE);
    const Changes changes = body();
    if (!changes.empty()) {
      SQLite::Statement upsert(*db_, kUpsert);
      SQLite::Statement remove(*db_, "DELETE FROM entries WHERE key = ?");
      for (const auto& [key, value] : changes) {
        if (value) {
          upsert.bind(1, key);
          upsert.bind(2, *value);
          upsert.exec();
          upsert.reset();
        } else {
          remove.bind(1, key);
          remove.exec();
          remove.reset();
        }
      }
    }
    transaction.commit();
    ++commits_;
  } catch (const SQLite::Exception& e) {
    Fail("write to", e);
  } catch (const StoreError&) {
    throw;
  }
}

}  // namespace zabo
