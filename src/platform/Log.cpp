/*
 * Sends each message first to the live LogCapture objects and then, if its level is high enough,
 * to a spdlog logger on standard error. The level functions all go through Log::Write. Captures
 * register themselves in a shared list for their lifetime; one mutex guards that list and each
 * capture has another for its lines, taken in that order.
 */
#include "platform/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>

namespace zabo {
namespace {

// Built on first use, like the list and the logger below, so that logging also works while other
// files' globals are being constructed.
std::mutex& CapturesMutex() {
  static std::mutex m;
  return m;
}

std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> captures;
  return captures;
}

std::atomic<LogLevel> g_level{LogLevel::Info};

spdlog::logger& Logger() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto l = spdlog::stderr_color_mt("zabo");
    l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    // Lets everything through spdlog's own filter, leaving `g_level` as the one threshold.
    l->set_level(spdlog::level::trace);
    return l;
  }();
  return *logger;
}

}  // namespace

void Log::Debug(std::string_view message) {
  Write(LogLevel::Debug, message);
}
void Log::Info(std::string_view message) {
  Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
  Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
  Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
  {
    // Held during the Add calls too, so that a capture on another thread cannot finish its
    // destructor while a line is being added to it.
    std::lock_guard lock(CapturesMutex());
    for (LogCapture* c : Captures()) c->Add(level, message);
  }
  // Relies on the enum's order: at Info, only Debug lines stop here.
  if (level < g_level.load()) return;
  switch (level) {
    case LogLevel::Debug:
      // The message is an argument and not the format string, so braces in it are printed as they
      // are.
      Logger().debug("{}", message);
      break;
    case LogLevel::Info:
      Logger().info("{}", message);
      break;
    case LogLevel::Warning:
      Logger().warn("{}", message);
      break;
    case LogLevel::Error:
      Logger().error("{}", message);
      break;
  }
}

void Log::SetLevel(LogLevel level) {
  g_level = level;
}
LogLevel Log::Level() {
  return g_level.load();
}

LogCapture::LogCapture() {
  std::lock_guard lock(CapturesMutex());
  Captures().push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(CapturesMutex());
  auto& c = Captures();
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

void LogCapture::Add(LogLevel level, std::string_view message) {
  std::lock_guard lock(mutex_);
  lines_.push_back({level, std::string(message)});
}

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  // A copy, so the caller can go through it while other threads keep logging.
  return lines_;
}

int LogCapture::Count(LogLevel level, std::string_view text) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
    return l.level == level && l.message.find(text) != std::string::npos;
  }));
}

bool LogCapture::Contains(std::string_view text) const {
  std::lock_guard lock(mutex_);
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.message.find(text) != std::string::npos; });
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace zabo
