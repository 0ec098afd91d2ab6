/*
 * Beside() copies the database twice into a throwaway folder, once alone and once with its log,
 * and has Look() judge both. The difference between the two findings is what replaying the log
 * would do to the data. Mark() puts a number in the database header, which Beside() compares when
 * both copies turn out sound.
 */
#include "platform/storage/ForeignLog.h"

#include <stdlib.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <random>
#include <string>
#include <system_error>

#include "platform/Log.h"
#include "platform/storage/StoreFiles.h"

namespace zabo {
namespace {

namespace fs = std::filesystem;

struct Findings {
  bool sound = false;
  int mark = 0;
  std::string problem;
};

// What a copy of the database holds, opened as the game opens it (which replays a log beside it).
Findings Look(const fs::path& copy, const ForeignLog::SoundData& sound) {
  // `sound` turns true only at the end of the checks, so an early return or an exception leaves it
  // false with `problem` filled in.
  Findings found;
  try {
    SQLite::Database db(copy.string(), SQLite::OPEN_READWRITE);
    QuickCheck(db);
    found.mark = db.execAndGet("PRAGMA user_version").getInt();
    if (!HasEntriesTable(db)) {
      found.problem = "no table of entries";
      return found;
    }
    std::map<std::string, std::string, std::less<>> entries;
    SQLite::Statement all(db, "SELECT key, value FROM entries");
    while (all.executeStep())
      entries.insert_or_assign(all.getColumn(0).getString(), all.getColumn(1).getString());
    if (entries.empty()) {
      found.problem = "no entries";
    } else if (sound && !sound(entries)) {
      found.problem = "entries that are no sound data";
    } else {
      found.sound = true;
    }
  } catch (const std::exception& e) {
    found.problem = e.what();
  }
  return found;
}

// A folder of its own under the system's temporary one, taken away with all in it.
class ProbeFolder {
 public:
  ProbeFolder() {
    std::string name = (fs::temp_directory_path() / "zabo-log-probe-XXXXXX").string();
    // mkdtemp replaces the X's inside `name` itself, so the string holds the real path only after
    // the call.
    if (!mkdtemp(name.data()))
      throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    path_ = name;
  }
  ~ProbeFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  ProbeFolder(const ProbeFolder&) = delete;
  ProbeFolder& operator=(const ProbeFolder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace

bool ForeignLog::Beside(const fs::path& file, const SoundData& sound, std::string& why) {
  const fs::path log = file.string() + "-wal";
  Findings without;
  Findings with;
  try {
    ProbeFolder probe;
    fs::copy_file(file, probe.Path() / "without.db");
    fs::copy_file(file, probe.Path() / "with.db");
    // SQLite finds a log by its name, the database's plus "-wal", so this copy is replayed into
    // with.db and without.db stays free of it.
    fs::copy_file(log, probe.Path() / "with.db-wal");
    without = Look(probe.Path() / "without.db", sound);
    with = Look(probe.Path() / "with.db", sound);
  } catch (const std::exception& e) {
    // Look() turns its own exceptions into findings; what arrives here comes from making the
    // folder or the copies.
    Log::Error("Cannot try the log " + log.string() +
               " on a copy, so it is taken as it is: " + e.what());
    return false;
  }
  // Without sound data of its own the file has nothing the log could spoil.
  if (!without.sound) return false;
  if (!with.sound) {
    why = "with it the file would hold " + with.problem;
    return true;
  }
  // Zero means unmarked and proves nothing: marks 0 and 77 pass, 12 and 77 give the log away.
  if (without.mark != 0 && with.mark != 0 && without.mark != with.mark) {
    why = "it was written by another database";
    return true;
  }
  return false;
}

void ForeignLog::Mark(SQLite::Database& db) {
  // An existing mark stays, since a new number would no longer match the one the database had
  // before.
  if (db.execAndGet("PRAGMA user_version").getInt() != 0) return;
  std::random_device random;
  // Zero stands for no mark, so a zero draw is thrown again.
  int mark = 0;
  while (mark == 0) mark = static_cast<int>(random());
  db.exec("PRAGMA user_version=" + std::to_string(mark));
}

}  // namespace zabo
