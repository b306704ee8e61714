/*
 * Writes log lines and times pieces of work, with the debug switch and the open records kept in
 * one ALog of the registry. The three log functions share Write, which drops a line while the
 * switch is off; the stopwatch functions report through Log and so obey the same switch.
 */
#include "core/base/alog.h"

#include "core/base/string_util.h"
#include "core/base/time_util.h"
#include "engine/base/registry.h"

namespace hall {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr size_t kMaxRecords = 10;

void Write(LogLevel level, const Value& text, const Value& context) {
  if (!The<ALog>().isDebug) return;
  std::string line = text.ToString();
  // A context goes in brackets after the text. Without one the local time goes before it, except
  // that a warning stays bare.
  if (!context.IsNil()) {
    line += " (" + context.ToString() + ")";
  } else if (level != LogLevel::Warn) {
    line = LocalTime::Now().Format("yyyy-MM-dd HH:mm:ss, ") + line;
  }
  Log::Write(level, line);
}

double SecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

}  // namespace

void ALog::Log(const Value& str, const Value& context) { Write(LogLevel::Info, str, context); }
void ALog::LogError(const Value& str, const Value& context) { Write(LogLevel::Error, str, context); }
void ALog::LogWarning(const Value& msg, const Value& context) { Write(LogLevel::Warn, msg, context); }

void ALog::BeginRecordTime(std::string key) {
  ALog& self = The<ALog>();
  if (!self.isDebug) return;
  if (self.records_.size() == kMaxRecords) return Log("too many time records are open");
  self.records_.push_back({std::move(key), Stopwatch::now()});
}

void ALog::EndRecordTime() {
  ALog& self = The<ALog>();
  if (!self.isDebug || self.records_.empty()) return;
  // Closes the record opened last, so pairs must nest: begin A, begin B, end, end reports B and
  // then A.
  Log(fmt::format("{} took {} s", self.records_.back().key, SecondsSince(self.records_.back().start)));
  self.records_.pop_back();
}

void ALog::WatchPerformance(std::string_view outputStr, const Action& del) {
  const auto start = Stopwatch::now();
  if (del) del();
  Log(StringUtil::StringFormat(outputStr, fmt::format("{:.4f}", SecondsSince(start))));
}

}  // namespace hall
