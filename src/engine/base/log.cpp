/*
 * Sends each enabled line to stderr and to the registered listeners. Format checks the level
 * before it spends work on the text and then goes through Write, which checks again because it can
 * be called directly. The levels are atomics read without the mutex; the mutex guards the listener
 * list and the terminal sink, which has no locking of its own.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <atomic>
#include <mutex>
#include <vector>

namespace hall {
namespace {

struct Journal {
  Journal() {
    terminal.set_pattern("%T.%e %^%L%$ %v");
    // Lets every line through, because printLevel has already decided; the library's default would
    // drop Debug.
    terminal.set_level(spdlog::level::trace);
  }

  std::atomic<LogLevel> level = LogLevel::Info;
  std::atomic<LogLevel> printLevel = LogLevel::Info;
  std::mutex mutex;
  std::vector<LogListener*> listeners;
  spdlog::logger terminal{"hall", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
};

// Never destroyed, so that threads and destructors can log until the process ends.
Journal& journal() {
  static Journal& instance = *new Journal;
  return instance;
}

// Indexed by the value of LogLevel, so the order must match that enum; Fault prints as critical.
constexpr std::array kTerminalLevels = {spdlog::level::debug, spdlog::level::info,     spdlog::level::warn,
                                        spdlog::level::err,   spdlog::level::critical, spdlog::level::off};

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  if (!Enabled(level)) return;
  Journal& log = journal();
  const std::lock_guard lock(log.mutex);
  if (level >= log.printLevel) log.terminal.log(kTerminalLevels[static_cast<size_t>(level)], line);
  // Listeners run with the mutex held, so one that logs, or makes or destroys a listener, would
  // lock it twice.
  for (const LogListener* listener : log.listeners) listener->hear_(level, line);
}

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
  if (Enabled(level)) Write(level, fmt::vformat(format, args));
}

void Log::SetLevel(LogLevel level) { journal().level = level; }

// Fault ranks below Off, so it needs its own test to get through when the log is off.
bool Log::Enabled(LogLevel level) { return level == LogLevel::Fault || level >= journal().level; }

void Log::SetPrintLevel(LogLevel level) { journal().printLevel = level; }

LogListener::LogListener(Hear hear) : hear_(std::move(hear)) {
  const std::lock_guard lock(journal().mutex);
  journal().listeners.push_back(this);
}

LogListener::~LogListener() {
  // Waits for a line being heard on another thread, so hear_ is not called once this returns.
  const std::lock_guard lock(journal().mutex);
  std::erase(journal().listeners, this);
}

}  // namespace hall
