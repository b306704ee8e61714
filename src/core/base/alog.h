// The scripts' front to the log, with time stamps and a stopwatch. It is silent until `isDebug` is set.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/value.h"

namespace hall {

class ALog {
 public:
  // A line that names a `context` carries that instead of the time.
  static void Log(const Value& str, const Value& context = {});
  static void LogError(const Value& str, const Value& context = {});
  static void LogWarning(const Value& msg, const Value& context = {});

  // Records nest, ten deep at most.
  static void BeginRecordTime(std::string key);
  static void EndRecordTime();

  // Runs `del` whatever the switch, and logs `outputStr` with the seconds that it took for "{0}".
  static void WatchPerformance(std::string_view outputStr, const Action& del);
  static void WatchPerformance(const Action& del) { WatchPerformance("took {0} s", del); }

  bool isDebug = false;

 private:
  struct Record {
    std::string key;
    std::chrono::steady_clock::time_point start;
  };

  std::vector<Record> records_;
};

}  // namespace hall
