/*
 * Turns wall-clock time into fields and text and back. Text, from JSON too, goes through Parse,
 * which reads the fields from left to right and then lets IsValid judge them; ToString writes a
 * form that Parse reads back. The struct itself checks nothing, so fields set by hand need IsValid
 * before they are relied on. SecondsSince turns both dates into day numbers and subtracts.
 */
#include "platform/system/DateTime.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace zabo {
namespace {

bool IsLeap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // `month` must be 1 to 12, as it indexes the table unchecked; IsValid tests it before calling.
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's days_from_civil).
long long DaysFromCivil(int y, int m, int d) {
  // The year is counted from March, so that a leap day comes last in it. 1970-01-01 falls in year
  // 1969: era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 - 719468 is 0.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Reads 1 to `maxDigits` decimal digits at `pos`.
bool ReadNumber(std::string_view text, std::size_t& pos, int maxDigits, int& out) {
  int digits = 0;
  int value = 0;
  // Parse asks for at most four digits, so `value` cannot overflow. Of "12345" it takes 1234 and
  // leaves the 5, which the separator test then refuses.
  while (pos < text.size() && digits < maxDigits &&
         std::isdigit(static_cast<unsigned char>(text[pos]))) {
    value = value * 10 + (text[pos] - '0');
    ++pos;
    ++digits;
  }
  out = value;
  return digits > 0;
}

bool ReadOneOf(std::string_view text, std::size_t& pos, std::string_view separators) {
  if (pos >= text.size() || separators.find(text[pos]) == std::string_view::npos) return false;
  ++pos;
  return true;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return text;
}

}  // namespace

DateTime DateTime::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

bool DateTime::IsValid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
         minute <= 59 && second >= 0 && second <= 59;
}

std::string DateTime::ToString() const {
  char text[32];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", year, month, day, hour, minute,
                second);
  return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  text = Trim(text);
  DateTime t;
  std::size_t pos = 0;
  if (!ReadNumber(text, pos, 4, t.year)) return std::nullopt;
  // The date separator chosen first must be used for the second one too.
  if (pos >= text.size()) return std::nullopt;
  const char dateSeparator = text[pos];
  if (!ReadOneOf(text, pos, "/-.")) return std::nullopt;
  if (!ReadNumber(text, pos, 2, t.month)) return std::nullopt;
  if (!ReadOneOf(text, pos, std::string_view(&dateSeparator, 1))) return std::nullopt;
  if (!ReadNumber(text, pos, 2, t.day)) return std::nullopt;
  // Without a time, hour, minute and second keep their default 0; without seconds, just the second
  // does.
  if (pos < text.size()) {
    if (!ReadOneOf(text, pos, " T")) return std::nullopt;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    if (!ReadNumber(text, pos, 2, t.hour)) return std::nullopt;
    if (!ReadOneOf(text, pos, ":")) return std::nullopt;
    if (!ReadNumber(text, pos, 2, t.minute)) return std::nullopt;
    if (pos < text.size()) {
      if (!ReadOneOf(text, pos, ":")) return std::nullopt;
      if (!ReadNumber(text, pos, 2, t.second)) return std::nullopt;
    }
  }
  // Leftover text such as the Z of "12:30:45Z" is refused, and so are values that fit the digits
  // but not the calendar, like month 13.
  if (pos != text.size() || !t.IsValid()) return std::nullopt;
  return t;
}

long long DateTime::SecondsSince(const DateTime& earlier) const {
  // From 23:59:50 to 00:00:10 the next day: 86400 + 10 - 86390 = 20. The result is negative when
  // `earlier` is in fact the later one.
  auto total = [](const DateTime& t) {
    return DaysFromCivil(t.year, t.month, t.day) * 86400LL + t.hour * 3600LL + t.minute * 60LL +
           t.second;
  };
  return total(*this) - total(earlier);
}

void to_json(nlohmann::json& j, const DateTime& value) {
  j = value.ToString();
}

void from_json(const nlohmann::json& j, DateTime& value) {
  if (!j.is_string()) throw std::invalid_argument("a date-time is stored as text");
  const auto parsed = DateTime::Parse(j.get_ref<const std::string&>());
  if (!parsed) throw std::invalid_argument("\"" + j.get<std::string>() + "\" is no date-time");
  // Set last, so that `value` is unchanged when the text is refused.
  value = *parsed;
}

}  // namespace zabo
