#include "platform/KeyValueStore.h"

#include <sqlite3.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <ctime>
#include <stdexcept>
#include <system_error>

#include "platform/Log.h"

namespace zabo {
namespace {

namespace fs = std::filesystem;

// A file whose content is not a sound database; anything else (a lock held by another process,
// a full disk) says nothing about the data and must not get the file moved aside.
struct Damaged : std::runtime_error {
  using std::runtime_error::runtime_error;
};

bool IsLockError(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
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

void Configure(SQLite::Database& db) {
  // quick_check reads every page, which is what catches a truncated file: SQLite itself would
  // only notice when a lost page is first needed, possibly in the middle of a game.
  {
    SQLite::Statement check(db, "PRAGMA quick_check");
    std::string verdict;
    while (check.executeStep()) {
      if (!verdict.empty()) verdict += "; ";
      verdict += check.getColumn(0).getString();
    }
    if (verdict != "ok") throw Damaged("integrity check failed: " + verdict);
  }
  // WAL with full sync: a commit is on disk when the call returns, and a killed process leaves
  // a log that the next open replays or drops as a whole.
  db.exec("PRAGMA journal_mode=WAL");
  db.exec("PRAGMA synchronous=FULL");
  db.exec("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  // A file that holds some other table under our name is not ours to write into.
  try {
    SQLite::Statement probe(db, "SELECT key, value FROM entries LIMIT 1");
    probe.executeStep();
  } catch (const SQLite::Exception& e) {
    throw Damaged(std::string("the entries table has another shape: ") + e.what());
  }
}

}  // namespace

KeyValueStore::KeyValueStore(fs::path file) : file_(std::move(file)) {
  Open();
}

KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::Open() {
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::string problem;
    bool damaged = true;
    try {
      db_ = std::make_unique<SQLite::Database>(file_.string(),
                                               SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
      db_->setBusyTimeout(2000);
      Configure(*db_);
      return;
    } catch (const Damaged& e) {
      problem = e.what();
    } catch (const SQLite::Exception& e) {
      problem = e.what();
      damaged = !IsLockError(e.getErrorCode());
    } catch (const std::exception& e) {
      problem = e.what();
    }
    db_.reset();
    if (!damaged || attempt == 1) {
      Log::Error("Cannot open " + file_.string() + " (" + problem +
                 "); values are kept in memory for this run only.");
      break;
    }
    // Keep the damaged data for recovery, with the log that belongs to it: a log left beside a
    // fresh file would be replayed into it.
    const fs::path aside = FreeDamagedName(file_);
    fs::rename(file_, aside, ec);
    if (ec) {
      Log::Error("Cannot open " + file_.string() + " (" + problem + ") nor move it aside (" +
                 ec.message() + "); values are kept in memory for this run only.");
      break;
    }
    for (const char* companion : {"-wal", "-journal"}) {
      const fs::path from = file_.string() + companion;
      if (fs::exists(from, ec)) fs::rename(from, aside.string() + companion, ec);
    }
    fs::remove(file_.string() + "-shm", ec);
    movedAside_ = aside;
    Log::Error("Damaged file " + file_.string() + " (" + problem + ") moved aside as " +
               aside.string() + "; starting with a fresh one.");
  }
  persistent_ = false;
  db_ = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE);
  db_->exec("CREATE TABLE entries(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
}

bool KeyValueStore::Has(std::string_view key) const {
  return Get(key).has_value();
}

std::optional<std::string> KeyValueStore::Get(std::string_view key) const {
  SQLite::Statement query(*db_, "SELECT value FROM entries WHERE key = ?");
  query.bind(1, std::string(key));
  if (!query.executeStep()) return std::nullopt;
  return query.getColumn(0).getString();
}

std::vector<std::string> KeyValueStore::Keys() const {
  SQLite::Statement query(*db_, "SELECT key FROM entries ORDER BY key");
  std::vector<std::string> keys;
  while (query.executeStep()) keys.push_back(query.getColumn(0).getString());
  return keys;
}

void KeyValueStore::Put(std::string_view key, std::string_view value) {
  try {
    // One statement outside an explicit transaction is its own committed transaction.
    SQLite::Statement upsert(*db_,
                             "INSERT INTO entries(key, value) VALUES(?, ?) "
                             "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    upsert.bind(1, std::string(key));
    upsert.bind(2, std::string(value));
    upsert.exec();
  } catch (const SQLite::Exception& e) {
    throw std::runtime_error("Cannot write key \"" + std::string(key) + "\" to " + file_.string() +
                             ": " + e.what());
  }
}

void KeyValueStore::PutAll(const std::map<std::string, std::string, std::less<>>& values) {
  if (values.empty()) return;
  std::string current;
  try {
    SQLite::Transaction transaction(*db_);
    SQLite::Statement upsert(*db_,
                             "INSERT INTO entries(key, value) VALUES(?, ?) "
                             "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    for (const auto& [key, value] : values) {
      current = key;
      upsert.bind(1, key);
      upsert.bind(2, value);
      upsert.exec();
      upsert.reset();
    }
    transaction.commit();
  } catch (const SQLite::Exception& e) {
    throw std::runtime_error("Cannot write key \"" + current + "\" to " + file_.string() + ": " +
                             e.what());
  }
}

void KeyValueStore::Remove(std::string_view key) {
  try {
    SQLite::Statement remove(*db_, "DELETE FROM entries WHERE key = ?");
    remove.bind(1, std::string(key));
    remove.exec();
  } catch (const SQLite::Exception& e) {
    throw std::runtime_error("Cannot remove key \"" + std::string(key) + "\" from " +
                             file_.string() + ": " + e.what());
  }
}

}  // namespace zabo
