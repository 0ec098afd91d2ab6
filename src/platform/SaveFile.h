#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/DateTime.h"
#include "platform/KeyValueStore.h"

namespace zabo {

// The game's save data: one typed value under each text key, in the SQLite file "save.db" of the
// data folder, each value as JSON. Supported: 32-bit integers, floats, bools, text, DateTime
// (stored as its general text form), lists of those, and records that have nlohmann
// to_json/from_json (stored by field name, {"id":2,"count":1}).
//
// Each Save is one committed transaction. Loading a value as a type it was not saved as throws
// std::runtime_error whose message names the key; so does Load without a default of an absent
// key. A damaged file is moved aside when the save file is opened (see KeyValueStore).
// Main thread only.
class SaveFile {
 public:
  static constexpr const char* kFileName = "save.db";

  // Opens (creating) the file; `file` is usually DataFolder::Path() / kFileName.
  explicit SaveFile(std::filesystem::path file) : store_(std::move(file)) {}

  bool HasKey(std::string_view key) const { return store_.Has(key); }
  void DeleteKey(std::string_view key) { store_.Remove(key); }
  std::vector<std::string> Keys() const { return store_.Keys(); }

  template <class T>
  void Save(std::string_view key, const T& value) {
    std::string text;
    try {
      text = nlohmann::json(value).dump();
    } catch (const nlohmann::json::exception& e) {
      CannotStore(key, e.what());  // text that is not UTF-8
    }
    store_.Put(key, text);
  }

  template <class T>
  T Load(std::string_view key) const {
    auto json = Read(key);
    if (!json)
      throw std::runtime_error("Save file: no value under key \"" + std::string(key) + "\"");
    return Convert<T>(key, *json);
  }

  // `defaultValue` when the key is absent; a value of another type still throws.
  template <class T>
  T Load(std::string_view key, const T& defaultValue) const {
    auto json = Read(key);
    return json ? Convert<T>(key, *json) : defaultValue;
  }

  const std::filesystem::path& File() const { return store_.File(); }
  const KeyValueStore& Store() const { return store_; }

 private:
  template <class T>
  struct IsList : std::false_type {};
  template <class T, class A>
  struct IsList<std::vector<T, A>> : std::true_type {};

  // nlohmann converts between number kinds (and bool) without a word; a save file must not turn
  // a stored 2.5 into 2 or a stored true into 1, so scalars are checked before conversion.
  template <class T>
  static bool Holds(const nlohmann::json& j) {
    if constexpr (std::is_same_v<T, bool>) {
      return j.is_boolean();
    } else if constexpr (std::is_integral_v<T>) {
      if (j.is_number_unsigned())
        return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
      if (!j.is_number_integer()) return false;
      const auto v = j.get<std::int64_t>();
      return v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
             (v < 0 || static_cast<std::uint64_t>(v) <=
                           static_cast<std::uint64_t>(std::numeric_limits<T>::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
      return j.is_number();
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

  template <class T>
  static T Convert(std::string_view key, const nlohmann::json& j) {
    std::string reason;
    if (Holds<T>(j)) {
      try {
        return j.get<T>();
      } catch (const std::exception& e) {
        reason = e.what();
      }
    }
    WrongType(key, j, reason);
  }

  std::optional<nlohmann::json> Read(std::string_view key) const;
  [[noreturn]] static void CannotStore(std::string_view key, const char* reason);
  [[noreturn]] static void WrongType(std::string_view key, const nlohmann::json& j,
                                     const std::string& reason);

  KeyValueStore store_;
};

}  // namespace zabo
