#pragma once

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/storage/JsonInteger.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/DateTime.h"

namespace zabo {

// Something about the save file that the player must be told.
struct SaveNotice {
  enum class Kind {
    Restored,       // the file was damaged; its last good copy was put in its place
    StartedFresh,   // the file was damaged and no good copy was left; a new one was started
    NotOpened,      // the file could not be read; this run's values live in memory only
    NotRestored,    // the file was damaged and its good copy could not be put back (`fault`
                    // says why): both are as they were, and this run plays on the copy's values
                    // in memory only; the next start tries again
    LogSetAside,    // another database's log beside the file was kept aside at `movedAside`; the
                    // file is as it was
    NotWritten,     // writes fail; what changes waits in memory for a write that works
    ValueRestored,  // the value under `key` was damaged; the good copy's was put in its place
    ValueReset,     // the value under `key` was damaged and the copy had none: the initial one
  };
  Kind kind = Kind::NotWritten;
  StoreFault fault = StoreFault::Other;
  std::filesystem::path movedAside;  // where the damaged file is kept, when one was moved
  std::string key;                   // the key of a damaged value
};

// The game's save data: one typed value under each text key, in the SQLite file "save.db" of the
// data folder, each value as JSON. Supported: 32-bit integers, floats, bools, text, DateTime
// (stored as its general text form), lists of those, and records that have nlohmann
// to_json/from_json (stored by field name, {"id":2,"count":1}).
//
// Nothing the game was told is saved gets lost while the process lives: a write that the file
// does not take (full disk, no write access, a lock held too long) waits in memory, reads see it,
// and it goes with the next write that works, or at the latest when the save file is closed.
// Such trouble never moves the file; only damage does (see KeyValueStore: also a file that holds
// no entries, or none at all, where the copy does), and then the last good copy "save.db.bak",
// taken at every clean open of a file that holds sound data, is put in its place. What the player
// must hear of this is kept as notices. A stored value of the wrong type or range reads as absent,
// with an error logged that names the key and the value. Nothing here throws but Load without a
// default. Main thread only.
class SaveFile {
 public:
  static constexpr const char* kFileName = "save.db";
  using Options = KeyValueStoreOptions;  // the good copy is always kept

  // Opens (creating) the file; `file` is usually DataFolder::Path() / kFileName.
  explicit SaveFile(std::filesystem::path file, Options options = {});
  // Tries the waiting writes once more.
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  bool HasKey(std::string_view key) const { return Text(key).has_value(); }
  void DeleteKey(std::string_view key) { Put(key, std::nullopt); }
  std::vector<std::string> Keys() const;

  template <class T>
  void Save(std::string_view key, const T& value) {
    Put(key, Encode(nlohmann::json(value)));
  }

  // None when the key is absent or its value is not a T.
  template <class T>
  std::optional<T> Find(std::string_view key) const {
    return Decode<T>(key, Text(key));
  }
  template <class T>
  T Load(std::string_view key, const T& defaultValue) const {
    return Find<T>(key).value_or(defaultValue);
  }
  // Throws std::runtime_error naming the key when it is absent or its value is not a T.
  template <class T>
  T Load(std::string_view key) const {
    if (auto value = Find<T>(key)) return *std::move(value);
    throw std::runtime_error("Save file: no usable value under key \"" + std::string(key) + "\"");
  }

  // Read, change and write of one key in one transaction of the file, so that no other
  // connection's write can fall between the read and the write. `change` gets the value held
  // (none when absent or not a T) and gives the new one, or none to leave it; it may be called a
  // second time, on the values in memory, when the file does not take the write. Returns the
  // value the key holds afterwards.
  template <class T, class Change>
  std::optional<T> Update(std::string_view key, Change&& change) {
    std::optional<T> after;
    UpdateText(key, [&](const std::optional<std::string>& text) -> std::optional<std::string> {
      std::optional<T> current = Decode<T>(key, text);
      std::optional<T> next = change(current);
      after = next ? next : current;
      return next ? std::optional(Encode(nlohmann::json(*next))) : std::nullopt;
    });
    return after;
  }

  // Runs `body` as one write: every Save, DeleteKey and Update in it (and in any Transaction it
  // runs) is gathered and committed together, in one transaction of the file that holds the
  // write lock from its start, so that what `body` reads no other connection changes before the
  // commit. Reads in `body` see its changes. A kill leaves all of them or none. When the file
  // does not take the write, `body` runs a second time, on the values in memory, and all that it
  // changes waits there together, as one write's values do. An exception from `body` changes
  // nothing and goes on. So `body` only reads and changes values and notes its outcome; what it
  // means for the game is done after the call.
  void Transaction(const std::function<void()>& body);

  // The value under `key` in the last good copy, "save.db.bak"; none when it has no T there.
  template <class T>
  std::optional<T> FindInGoodCopy(std::string_view key) const {
    return Decode<T>(key, store_.GoodCopyValue(key));
  }

  // Writes what waits in memory, if anything does.
  void Flush();
  bool HasWaitingWrites() const { return !waiting_.empty(); }

  bool HasNotices() const { return !notices_.empty(); }
  std::vector<SaveNotice> TakeNotices();
  // Adds a notice of the owner's: damage it found in a value.
  void Tell(SaveNotice notice) { notices_.push_back(std::move(notice)); }

  const std::filesystem::path& File() const { return store_.File(); }
  const KeyValueStore& Store() const { return store_; }

  // Whether `j` is a T as stored. nlohmann converts between number kinds (and bool) without a
  // word; a save file must not turn a stored 2.5 into 2 or a stored true into 1.
  template <class T>
  static bool Holds(const nlohmann::json& j) {
    if constexpr (std::is_same_v<T, bool>) {
      return j.is_boolean();
    } else if constexpr (std::is_integral_v<T>) {
      return JsonInteger<T>(j).has_value();
    } else if constexpr (std::is_floating_point_v<T>) {
      // Past the type's range a number would read as infinity, which JSON cannot store again.
      return j.is_number() && std::abs(j.get<double>()) <= std::numeric_limits<T>::max();
    } else if constexpr (std::is_same_v<T, std::string>) {
      return j.is_string();
    } else if constexpr (IsList<T>::value) {
      if (!j.is_array()) return false;
      for (const auto& element : j)
        if (!Holds<typename T::value_type>(element)) return false;
      return true;
    } else {
      return true;  // records and DateTime check themselves in from_json
    }
  }

 private:
  template <class T>
  struct IsList : std::false_type {};
  template <class T, class A>
  struct IsList<std::vector<T, A>> : std::true_type {};

  using TextChange = std::function<std::optional<std::string>(const std::optional<std::string>&)>;

  template <class T>
  static std::optional<T> Decode(std::string_view key, const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    const auto j = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
      Unusable(key, *text, "not JSON");
      return std::nullopt;
    }
    std::string reason = "of another type";
    if (Holds<T>(j)) {
      try {
        return j.get<T>();
      } catch (const std::exception& e) {
        reason = e.what();
      }
    }
    Unusable(key, *text, reason);
    return std::nullopt;
  }

  // Text that is not UTF-8 cannot be JSON; its broken bytes become U+FFFD rather than failing.
  static std::string Encode(const nlohmann::json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  static void Unusable(std::string_view key, const std::string& text, const std::string& reason);

  // What the key holds: waiting in memory, else in the file, else as the file was last seen.
  std::optional<std::string> Text(std::string_view key) const;
  void Put(std::string_view key, std::optional<std::string> text);
  void UpdateText(std::string_view key, const TextChange& change);
  void Written(const KeyValueStore::Changes& changes);
  void NotWritten(const StoreError& error);

  KeyValueStore store_;
  KeyValueStore::Changes waiting_;
  // While a Transaction runs, what it has changed so far.
  std::optional<KeyValueStore::Changes> gathered_;
  mutable std::map<std::string, std::string, std::less<>> known_;
  std::vector<SaveNotice> notices_;
  bool failing_ = false;
};

}  // namespace zabo
