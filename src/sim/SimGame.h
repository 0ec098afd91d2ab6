#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zabo {

// One headless bot game of a balance run, as its summary line tells it.
struct SimGame {
  std::uint64_t seed = 0;
  std::string mode;
  int score = 0;
  int watermelons = 0;
  int drops = 0;
  std::string seconds;  // game seconds as the line gives them, so the table file repeats exactly
  int largestKind = 0;
  int coins = 0;

  // Reads a game's summary line; none when a key is missing or the game did not end.
  static std::optional<SimGame> FromSummary(const std::string& line, std::uint64_t seed,
                                            const std::string& mode);
  double Seconds() const;
  static const char* CsvHeader() {
    return "seed,mode,score,watermelons,drops,seconds,largest_kind,coins";
  }
  std::string CsvRow() const;
};

}  // namespace zabo
