#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace SQLite {
class Database;
}

namespace zabo {

// SQLite replays a write-ahead log ("<file>-wal") into whatever database it finds beside it: a
// log left there by another database (copied in from another folder, another program's) would
// overwrite the player's data at the next open. This tells such a log from the file's own by
// trying it out on copies, never on the file itself.
class ForeignLog {
 public:
  using SoundData = std::function<bool(const std::map<std::string, std::string, std::less<>>&)>;

  // Whether the log beside `file` belongs to another database: without it a copy of the file
  // holds sound data (its check passes, it has entries, and `sound` takes them, when set), and
  // with it the copy does not, or bears another database's mark (see Mark). A log of the file's
  // own, as a kill leaves one, passes. `why` says what gave it away. False, with a log line, when
  // no copies can be made to find out.
  static bool Beside(const std::filesystem::path& file, const SoundData& sound, std::string& why);

  // Marks a database that has no mark yet as one of its own, by a random number in its header
  // (user_version): a log that carries another number was written by another database.
  static void Mark(SQLite::Database& db);
};

}  // namespace zabo
