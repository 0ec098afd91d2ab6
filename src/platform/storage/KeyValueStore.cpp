#include "platform/storage/KeyValueStore.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>

#include <stdexcept>
#include <system_error>

#include "platform/Log.h"
#include "platform/storage/ForeignLog.h"
#include "platform/storage/PageStorage.h"
#include "platform/storage/StoreFiles.h"
#include "platform/system/OutsideFile.h"

namespace zabo {
namespace {

namespace fs = std::filesystem;

}  // namespace

KeyValueStore::KeyValueStore(fs::path file, Options options)
    : file_(std::move(file)), options_(options) {
  Open();
}

KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::Fail(const std::string& doing, const std::exception& e) const {
  throw StoreError(FaultOf(e), "Cannot " + doing + " " + file_.string() + ": " + e.what());
}

void KeyValueStore::OpenChecked(bool writable, bool exclusive) {
  db_.reset();
  std::error_code ec;
  // An existing file without the table is no store of ours: empty, cut to nothing, or another
  // program's. Only a file that is not there yet gets the table made.
  const bool existed = fs::exists(file_, ec);
  try {
    db_ = std::make_unique<SQLite::Database>(
        file_.string(),
        writable ? SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE : SQLite::OPEN_READONLY);
    db_->setBusyTimeout(options_.busyTimeoutMs);
    // Set before the first read, this keeps the log's index in memory instead of the shared
    // "-shm" file, which a full disk may not have room for.
    if (exclusive) db_->exec("PRAGMA locking_mode=EXCLUSIVE");
    QuickCheck(*db_);
    if (existed && !HasEntriesTable(*db_))
      throw StoreError(StoreFault::Damage, "the file holds no table of entries");
    if (writable) {
      // WAL with full sync: a commit is on disk when the call returns, and a killed process
      // leaves a log that the next open replays or drops as a whole.
      db_->exec("PRAGMA journal_mode=WAL");
      db_->exec("PRAGMA synchronous=FULL");
      db_->exec("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
      try {
        ForeignLog::Mark(*db_);
      } catch (const SQLite::Exception& e) {
        Log::Info("No mark of its own given to " + file_.string() + " now: " + e.what());
      }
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
  KeyEntries(*db_, file_);
}

void KeyValueStore::SetStraysAside() {
  std::error_code ec;
  // What a restore killed before its rename left: a whole copy, or part of one; never the data.
  fs::remove(file_.string() + ".restoring", ec);
  if (fs::exists(file_, ec)) return;
  // A log without its database would be replayed into the new file SQLite makes in its place.
  for (const char* companion : {"-wal", "-shm", "-journal"}) {
    const fs::path stray = file_.string() + companion;
    if (!fs::exists(stray, ec)) continue;
    try {
      const fs::path aside = LinkAside(stray, ".stray-", options_.hardLinks);
      fs::remove(stray);
      Log::Error(stray.string() + " was found without its database; kept aside as " +
                 aside.string() + ".");
    } catch (const std::exception& e) {
      fs::remove(stray, ec);
      Log::Error(stray.string() + " was found without its database and removed: " + e.what());
    }
  }
}

bool KeyValueStore::SetForeignLogAside() {
  std::error_code ec;
  const fs::path log = file_.string() + "-wal";
  if (!fs::exists(file_, ec) || fs::file_size(log, ec) == 0 || ec) return true;
  std::string why;
  if (!ForeignLog::Beside(file_, options_.soundData, why)) return true;
  try {
    logSetAside_ = LinkAside(log, ".damaged-", options_.hardLinks);
    fs::remove(log);
    fs::remove(file_.string() + "-shm", ec);
    Log::Error("The log " + log.string() + " is not this file's own (" + why + "); kept aside as " +
               logSetAside_.string() + ", and the file opened as it is.");
    return true;
  } catch (const std::exception& e) {
    OpenInMemory(StoreError(FaultOf(e), "The log " + log.string() + " is not this file's own (" +
                                            why + ") and cannot be set aside: " + e.what()));
    return false;
  }
}

void KeyValueStore::Open() {
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  // A FIFO in the file's place, or its log's, would hold the open for good, a device has no end:
  // none is opened, nor a folder, and none is moved aside or written over.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const std::string kind = OutsideFile::KindProblem(file_.string() + suffix);
    if (kind.empty()) continue;
    OpenInMemory(StoreError(StoreFault::NoAccess, kind));
    return;
  }
  if (options_.keepGoodCopy) {
    copyProblem_ = OutsideFile::KindProblem(GoodCopy());
    if (!copyProblem_.empty())
      Log::Error(copyProblem_ + ": it is neither read as the good copy nor written over.");
  }
  SetStraysAside();
  if (!SetForeignLogAside()) return;
  const bool existed = fs::exists(file_, ec);
  std::optional<StoreError> trouble;
  if (options_.readOnly) {
    trouble = StoreError(StoreFault::NoAccess, "Opened without write access: " + file_.string());
  } else if (!existed && options_.keepGoodCopy && GoodCopyHoldsData()) {
    OpenInPlaceOfDamaged(StoreError(StoreFault::Damage, "The file " + file_.string() +
                                                            " is missing, but its good copy "
                                                            "is there"));
    return;
  } else {
    try {
      OpenChecked(true);
      opening_ = existed ? StoreOpening::Opened : StoreOpening::Created;
      if (options_.keepGoodCopy && existed && !KeptGoodCopy()) {
        db_.reset();
        OpenInPlaceOfDamaged(StoreError(StoreFault::Damage, "The file " + file_.string() +
                                                                " holds no entries, but its good "
                                                                "copy does"));
      }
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
  const Restore restore = options_.keepGoodCopy ? RestoreGoodCopy() : Restore::NoCopy;
  // A copy that could not be written in place (a full disk, say) is tried again next time: the
  // damaged file stays as it is until then, and this run plays on the copy's values in memory.
  if (restore == Restore::Failed) {
    OpenInMemory(StoreError(restoreFault_, std::string(damage.what()) +
                                               "; its good copy could not be put in its place"));
    opening_ = StoreOpening::NotRestored;
    try {
      SQLite::Database copy(GoodCopy().string(), SQLite::OPEN_READONLY);
      SQLite::Backup(*db_, copy).executeStep();
    } catch (const std::exception& e) {
      Log::Error("The good copy " + GoodCopy().string() + " cannot be read either: " + e.what());
    }
    return;
  }
  if (restore == Restore::NoCopy && !MoveAside()) {
    OpenInMemory(damage);
    return;
  }
  const bool restored = restore == Restore::Done;
  try {
    OpenChecked(true);
    opening_ = restored ? StoreOpening::Restored : StoreOpening::StartedFresh;
    const std::string where = movedAside_.empty()
                                  ? std::string(", and nothing was there to move aside")
                                  : "; the damaged file was moved aside as " + movedAside_.string();
    Log::Error(std::string(damage.what()) + where +
               (restored ? ", and its last good copy restored." : "; starting with a fresh one."));
  } catch (const StoreError& e) {
    OpenInMemory(e);
  }
}

std::vector<fs::path> KeyValueStore::MoveCompanionsAside(const fs::path& aside) {
  // The log belongs to the damaged data: left beside the new file it would be replayed into it.
  std::error_code ec;
  std::vector<fs::path> moved;
  for (const char* companion : {"-wal", "-journal"}) {
    const fs::path from = file_.string() + companion;
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, aside.string() + companion);
    moved.push_back(companion);
  }
  fs::remove(file_.string() + "-shm", ec);
  return moved;
}

bool KeyValueStore::MoveAside() {
  std::error_code ec;
  if (!fs::exists(file_, ec)) return true;
  try {
    const fs::path aside = LinkAside(file_, ".damaged-", options_.hardLinks);
    movedAside_ = aside;
    MoveCompanionsAside(aside);
    fs::remove(file_);
    return true;
  } catch (const std::exception& e) {
    Log::Error("Cannot move the damaged file " + file_.string() + " aside: " + e.what());
    return false;
  }
}

bool KeyValueStore::HoldsSoundData() const {
  try {
    if (CountEntries(*db_) == 0) return false;
    return !options_.soundData || options_.soundData(All());
  } catch (const std::exception& e) {
    Log::Error("Cannot read " + file_.string() + " through: " + e.what());
    return false;
  }
}

bool KeyValueStore::KeptGoodCopy() {
  if (!HoldsSoundData()) {
    // Nothing of the player's is lost by starting with a file that holds nothing, unless the
    // copy holds something: then the empty file is damage.
    if (CountEntries(*db_) == 0 && GoodCopyHoldsData()) return false;
    Log::Info("The good copy of " + file_.string() +
              " is kept as it is: the file holds no "
              "sound data to replace it with.");
    return true;
  }
  // A FIFO or a folder in the copy's place is not the game's to write over.
  if (!copyProblem_.empty()) return true;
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
  return true;
}

bool KeyValueStore::GoodCopyHoldsData() const {
  std::error_code ec;
  if (!copyProblem_.empty() || !fs::exists(GoodCopy(), ec)) return false;
  try {
    SQLite::Database copy(GoodCopy().string(), SQLite::OPEN_READONLY);
    QuickCheck(copy);
    return CountEntries(copy) > 0;
  } catch (const std::exception& e) {
    Log::Error("The good copy " + GoodCopy().string() + " is not usable: " + e.what());
    return false;
  }
}

std::optional<std::string> KeyValueStore::GoodCopyValue(std::string_view key) const {
  std::error_code ec;
  if (!copyProblem_.empty() || !fs::exists(GoodCopy(), ec)) return std::nullopt;
  try {
    SQLite::Database copy(GoodCopy().string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(copy, "SELECT value FROM entries WHERE key = ?");
    query.bind(1, std::string(key));
    if (!query.executeStep()) return std::nullopt;
    return query.getColumn(0).getString();
  } catch (const std::exception& e) {
    Log::Error("Cannot read key \"" + std::string(key) + "\" from the good copy " +
               GoodCopy().string() + ": " + e.what());
    return std::nullopt;
  }
}

// The copy is written whole under another name and renamed over the damaged file only then, and
// the damaged file keeps a second name before that rename: a kill at any point leaves either the
// damaged file in place (tried again at the next start) or the restored one.
KeyValueStore::Restore KeyValueStore::RestoreGoodCopy() {
  if (!GoodCopyHoldsData()) return Restore::NoCopy;
  const fs::path next = file_.string() + ".restoring";
  auto step = [&](int n) {
    if (options_.afterRestoreStep) options_.afterRestoreStep(n);
  };
  auto before = [&](int n) {
    if (options_.beforeRestoreStep) options_.beforeRestoreStep(n);
  };
  std::error_code ec;
  fs::path aside;
  std::vector<fs::path> companions;
  try {
    before(1);
    {
      SQLite::Database copy(GoodCopy().string(), SQLite::OPEN_READONLY);
      CopyDatabase(copy, next);
    }
    step(1);
    if (fs::exists(file_, ec)) {
      before(2);
      aside = LinkAside(file_, ".damaged-", options_.hardLinks);
      step(2);
      before(3);
      companions = MoveCompanionsAside(aside);
      step(3);
    }
    before(4);
    fs::rename(next, file_);
  } catch (const std::exception& e) {
    restoreFault_ = FaultOf(e);
    fs::remove(next, ec);
    for (const fs::path& companion : companions)
      fs::rename(aside.string() + companion.string(), file_.string() + companion.string(), ec);
    if (!aside.empty() && fs::exists(file_, ec)) fs::remove(aside, ec);
    Log::Error("The good copy " + GoodCopy().string() + " cannot be restored: " + e.what());
    return Restore::Failed;
  }
  step(4);
  movedAside_ = aside;
  try {
    SyncFolder(file_.parent_path());
  } catch (const std::exception& e) {
    Log::Error(std::string("The restore may not outlive a power cut: ") + e.what());
  }
  step(5);
  return Restore::Done;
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
      SQLite::Statement upsert(*db_, kUpsertEntry);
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
    PageStorage::Committed();
  } catch (const SQLite::Exception& e) {
    Fail("write to", e);
  } catch (const StoreError&) {
    throw;
  }
}

}  // namespace zabo
