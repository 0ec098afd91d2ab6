#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace SQLite {
class Database;
}

namespace zabo {

// What went wrong with a store's file. Damage is in the data itself. Everything else is trouble
// around a file whose data may be perfectly sound: it must never get the file moved aside.
enum class StoreFault { Damage, DiskFull, NoAccess, Locked, IoError, Other };
// The enumerator's name: "DiskFull" for StoreFault::DiskFull.
const char* ToString(StoreFault fault);

class StoreError : public std::runtime_error {
 public:
  StoreError(StoreFault fault, const std::string& what) : std::runtime_error(what), fault_(fault) {}
  StoreFault Fault() const { return fault_; }

 private:
  StoreFault fault_;
};

// How a store's file was found when it was opened.
enum class StoreOpening {
  Opened,        // the file, sound
  Created,       // there was none: a new one
  Restored,      // damaged: moved aside, and the last good copy put in its place
  StartedFresh,  // damaged: moved aside, and a new file started (no usable good copy)
  ReadOnly,      // sound, but it cannot be written: writes fail with the fault
  Unavailable,   // it could not be read: the values live in memory for this run, file untouched
  NotRestored,   // damaged, and the good copy could not be put in its place (OpeningFault says
                 // why): both are left as they are for the next open, and this run plays on the
                 // copy's values in memory
};

struct KeyValueStoreOptions {
  // After a clean open, keep a copy "<name>.bak" beside the file; a damaged file is replaced by it.
  bool keepGoodCopy = false;
  // How long a write waits for another connection's lock before it fails as Locked.
  int busyTimeoutMs = 1000;
  // Open without write access, as from a read-only disk.
  bool readOnly = false;
  // Above 0, the file may not grow past that many pages (or its size when opened), as on a full
  // disk.
  int maxPageCount = 0;
  // Whether the entries of a cleanly opened file are sound enough to replace the good copy. A
  // file that holds no entries never is; unset, any other is.
  std::function<bool(const std::map<std::string, std::string, std::less<>>&)> soundData;
  // Called after each write of a restore of the good copy, numbered from 1 (the copy written and
  // synced under a temporary name; the damaged file linked aside; its log moved aside; the copy
  // renamed into place; the folder synced). Tests end the process there as a kill would.
  std::function<void(int)> afterRestoreStep;
  // Called before each of the first four of those writes; a throw there stands for that write
  // failing, as it does on a full disk.
  std::function<void(int)> beforeRestoreStep;
  // False: files are kept aside by whole copies, as where the file system has no hard links.
  bool hardLinks = true;
};

// Text values under text keys in an SQLite file with one table,
// entries(key TEXT PRIMARY KEY, value TEXT NOT NULL). The save file and the preferences are built
// on it. Every write is one committed transaction, so a crash leaves either the old or the new
// values, never half of them.
//
// Opening never fails (see StoreOpening). Only damage moves the file aside, as
// "<name>.damaged-<time>", kept for recovery: SQLite finds the file corrupt or not a database,
// PRAGMA quick_check fails, the file has no entries table (empty, cut to nothing, another
// program's), or, with a good copy kept, it holds no entries while the copy does or is missing
// while the copy is there. A log ("-wal", "-shm", "-journal") without its database is set aside
// as "<log>.stray-<time>" before opening, and so is a "-wal" of another database beside it, as
// "<file>-wal.damaged-<time>" (see ForeignLog). Neither the file, its logs nor its good copy is
// opened, moved or written over when it is no regular file (a FIFO, a folder, a device). Reads
// and writes throw StoreError. Main thread only.
class KeyValueStore {
 public:
  using Options = KeyValueStoreOptions;
  // Per key, the new text, or none to remove the key.
  using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;

  explicit KeyValueStore(std::filesystem::path file, Options options = {});
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  std::optional<std::string> Get(std::string_view key) const;
  std::map<std::string, std::string, std::less<>> All() const;

  // All of them in one transaction.
  void Write(const Changes& changes);
  // Runs `body` inside one transaction that holds the write lock from its start (BEGIN
  // IMMEDIATE), then writes what it returns: what `body` reads with Get no other connection can
  // change before the commit. An exception from `body` rolls everything back.
  void Transaction(const std::function<Changes()>& body);
  // How many transactions this store has committed: what one player's action costs, and so
  // where a kill can fall between its changes.
  std::uint64_t Commits() const { return commits_; }

  const std::filesystem::path& File() const { return file_; }
  StoreOpening Opening() const { return opening_; }
  // Why the file is ReadOnly or Unavailable.
  std::optional<StoreFault> OpeningFault() const { return openingFault_; }
  // Where a damaged file was moved when this store was opened; empty when nothing was moved.
  const std::filesystem::path& MovedAside() const { return movedAside_; }
  // Where another database's log was kept aside when this store was opened; empty when none was.
  const std::filesystem::path& LogSetAside() const { return logSetAside_; }
  std::filesystem::path GoodCopy() const { return file_.string() + ".bak"; }
  // The text under `key` in the good copy; none when the key, the copy or its table is missing.
  std::optional<std::string> GoodCopyValue(std::string_view key) const;

 private:
  enum class Restore { Done, NoCopy, Failed };

  void Open();
  void SetStraysAside();
  // False when the file is opened in memory instead, since the log could not be set aside.
  bool SetForeignLogAside();
  void OpenChecked(bool writable, bool exclusive = false);
  void OpenInPlaceOfDamaged(const StoreError& damage);
  std::vector<std::filesystem::path> MoveCompanionsAside(const std::filesystem::path& aside);
  bool MoveAside();
  bool HoldsSoundData() const;
  // Replaces the good copy by the file when the file holds sound data; false when the file is
  // damage instead, holding nothing where the copy holds something.
  bool KeptGoodCopy();
  bool GoodCopyHoldsData() const;
  Restore RestoreGoodCopy();
  void OpenInMemory(const StoreError& why);
  [[noreturn]] void Fail(const std::string& doing, const std::exception& e) const;

  std::filesystem::path file_;
  Options options_;
  StoreOpening opening_ = StoreOpening::Opened;
  std::optional<StoreFault> openingFault_;
  std::filesystem::path movedAside_;
  std::filesystem::path logSetAside_;
  // Why the good copy is no regular file; empty when it is one or is not there.
  std::string copyProblem_;
  StoreFault restoreFault_ = StoreFault::Other;
  std::unique_ptr<SQLite::Database> db_;
  std::uint64_t commits_ = 0;
};

}  // namespace zabo
