/*
 * Holds preferences as JSON text in two layers: setters encode into pending_, and getters go
 * through Raw, which looks there before it asks the store. Save is the step that writes the store,
 * and it empties pending_ once the write has gone through. A failed read or write is logged here,
 * not passed on as a StoreError.
 */
#include "platform/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/storage/JsonInteger.h"

namespace zabo {

std::optional<std::string> Preferences::Raw(std::string_view key) const {
  if (auto it = pending_.find(key); it != pending_.end()) return it->second;
  try {
    // Reached when no pending value hides the stored one. A failed read looks to callers like an
    // absent key, so HasKey is false then.
    return store_.Get(key);
  } catch (const StoreError& e) {
    Log::Error(std::string(e.what()) + "; the default is used.");
    return std::nullopt;
  }
}

bool Preferences::HasKey(std::string_view key) const {
  return Raw(key).has_value();
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  auto raw = Raw(key);
  if (!raw) return defaultValue;
  if (auto value = JsonInteger(nlohmann::json::parse(*raw, nullptr, false))) return *value;
  Log::Warning("Preferences: the value under key \"" + std::string(key) +
               "\" is not an integer; using the default.");
  return defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  auto raw = Raw(key);
  if (!raw) return std::string(defaultValue);
  const auto j = nlohmann::json::parse(*raw, nullptr, false);
  // Text that does not parse gives a discarded value instead of an exception, and ends in the
  // warning below. So does a number: after SetInt(key, 5) the stored text is 5 without quotes.
  if (j.is_string()) return j.get<std::string>();
  Log::Warning("Preferences: the value under key \"" + std::string(key) +
               "\" is not a text; using the default.");
  return std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
  pending_.insert_or_assign(std::string(key), nlohmann::json(value).dump());
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  // Text that is not UTF-8 cannot be JSON; its broken bytes become U+FFFD rather than failing.
  pending_.insert_or_assign(std::string(key),
                            nlohmann::json(std::string(value))
                                .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void Preferences::Save() {
  try {
    store_.Write({pending_.begin(), pending_.end()});
    // Skipped when Write throws, which is what keeps the values pending.
    pending_.clear();
  } catch (const StoreError& e) {
    Log::Error(std::string("Preferences not saved: ") + e.what());
  }
}

}  // namespace zabo
