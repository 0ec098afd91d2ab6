#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace zabo {

// A local (wall-clock) date and time to the second, as the device shows it. Kept as fields rather
// than a time point so that a stored text reads back exactly, whatever the time zone does.
struct DateTime {
  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;

  friend auto operator<=>(const DateTime&, const DateTime&) = default;

  static DateTime Now();
  bool IsValid() const;

  // The general form of the device culture: "yyyy/MM/dd HH:mm:ss", zero-padded, 24-hour clock.
  std::string ToString() const;
  // Reads the general form; single-digit fields, '-' or '.' between the date parts and a 'T'
  // between date and time are accepted as well. Nothing when the text is no valid date-time.
  static std::optional<DateTime> Parse(std::string_view text);

  // Seconds from `earlier` to this one, both read on the same calendar (no time-zone shifts).
  long long SecondsSince(const DateTime& earlier) const;
};

// Stored as its general text form.
void to_json(nlohmann::json& j, const DateTime& value);
void from_json(const nlohmann::json& j, DateTime& value);

}  // namespace zabo
