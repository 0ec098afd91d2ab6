/*
 * Turns a game's summary line into a SimGame and a SimGame into a CSV row. FromSummary picks out
 * fields with Value, checks the counts with Whole, and gives a result when all of them pass.
 */
#include "sim/SimGame.h"

#include <cstdlib>
#include <sstream>

namespace zabo {
namespace {

// The value of ` key=` in the line, or empty.
std::string Value(const std::string& line, const std::string& key) {
  // The leading space stops a match inside a longer key. In "x score=12 drops=3", `score` gives
  // "12"; the last value runs to the end of the line.
  const std::string probe = " " + key + "=";
  const std::size_t at = line.find(probe);
  if (at == std::string::npos) return {};
  const std::size_t start = at + probe.size();
  return line.substr(start, line.find(' ', start) - start);
}

bool Whole(const std::string& text, int& into) {
  // Nine digits at most fit an int, so atoi cannot overflow. Signs are refused too.
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  into = std::atoi(text.c_str());
  return true;
}

}  // namespace

std::optional<SimGame> SimGame::FromSummary(const std::string& line, std::uint64_t seed,
                                            const std::string& mode) {
  SimGame game;
  game.seed = seed;
  game.mode = mode;
  game.seconds = Value(line, "seconds");
  if (Value(line, "state") != "STOP" || Value(line, "games") != "1" || game.seconds.empty())
    return std::nullopt;
  if (!Whole(Value(line, "score"), game.score) ||
      !Whole(Value(line, "watermelons"), game.watermelons) ||
      !Whole(Value(line, "drops"), game.drops) ||
      !Whole(Value(line, "largest_kind"), game.largestKind) ||
      !Whole(Value(line, "coins"), game.coins))
    return std::nullopt;
  return game;
}

double SimGame::Seconds() const {
  return std::strtod(seconds.c_str(), nullptr);
}

std::string SimGame::CsvRow() const {
  std::ostringstream row;
  // The order must match the columns of CsvHeader.
  row << seed << ',' << mode << ',' << score << ',' << watermelons << ',' << drops << ',' << seconds
      << ',' << largestKind << ',' << coins;
  return row.str();
}

}  // namespace zabo
