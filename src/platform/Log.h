#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace zabo {

enum class LogLevel { Debug, Info, Warning, Error };

// The engine's log: four levels (debug lines are not printed unless asked for), written through
// spdlog to standard error. Messages that the game's behaviour promises are passed exactly as
// written, Japanese ones in UTF-8.
class Log {
 public:
  static void Debug(std::string_view message);
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Lines below this level are not printed (captures still see every line).
  static void SetLevel(LogLevel level);
  static LogLevel Level();
};

struct LogLine {
  LogLevel level;
  std::string message;
};

// Collects every log line written while it is alive; for tests. Captures may nest.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  // How many lines of that level contain `text`.
  int Count(LogLevel level, std::string_view text) const;
  // True when any line of any level contains `text`.
  bool Contains(std::string_view text) const;
  void Clear();

 private:
  friend class Log;
  void Add(LogLevel level, std::string_view message);
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
};

}  // namespace zabo
