// The process's log, safe to write from any thread, and the report of faults: things that must never happen,
// which a player's client survives and a test does not.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace hall {

enum class LogLevel { Debug, Info, Warn, Error, Fault, Off };

class Log {
 public:
  template <class... A>
  static void Debug(fmt::format_string<A...> format, A&&... args) {
    Format(LogLevel::Debug, format, fmt::make_format_args(args...));
  }
  template <class... A>
  static void Info(fmt::format_string<A...> format, A&&... args) {
    Format(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... A>
  static void Warn(fmt::format_string<A...> format, A&&... args) {
    Format(LogLevel::Warn, format, fmt::make_format_args(args...));
  }
  template <class... A>
  static void Error(fmt::format_string<A...> format, A&&... args) {
    Format(LogLevel::Error, format, fmt::make_format_args(args...));
  }

  static void Write(LogLevel level, std::string_view line);
  static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);

  // Lines below this level are not made at all. Faults always are.
  static void SetLevel(LogLevel level);
  static bool Enabled(LogLevel level);
  // Lines below this level reach listeners but not the terminal.
  static void SetPrintLevel(LogLevel level);
};

// Hears every line for as long as it lives, on the thread that writes the line. It must not log.
class LogListener {
 public:
  using Hear = std::function<void(LogLevel, std::string_view)>;
  explicit LogListener(Hear hear);
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener();

 private:
  friend class Log;
  Hear hear_;
};

template <class... A>
void ReportFault(fmt::format_string<A...> format, A&&... args) {
  Log::Format(LogLevel::Fault, format, fmt::make_format_args(args...));
}

// Runs a callback; an exception out of it is reported as a fault and the caller goes on. False after one.
template <class F>
bool Guarded(std::string_view what, F&& callback) {
  try {
    callback();
    return true;
  } catch (const std::exception& error) {
    ReportFault("{}: {}", what, error.what());
    return false;
  }
}

}  // namespace hall
