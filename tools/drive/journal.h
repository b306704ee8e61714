// Keeps the log of a journey, from all threads, and the faults in it.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace hall::drive {

class Journal {
 public:
  Journal();

  // The lines that contain `part`, of `least` or a higher level.
  std::vector<std::string> LinesWith(std::string_view part, LogLevel least = LogLevel::Debug) const;
  std::string Tail(size_t lines) const;
  // Lets go of the lines kept so far, for a run too long to keep them all; faults are still reported.
  void ForgetLines();

  void AllowFault(std::string part);
  // Throws the faults reported since the last call, but for those allowed.
  void ThrowOnFaults();

 private:
  mutable std::mutex mutex_;
  struct Line {
    LogLevel level;
    std::string text;
  };
  std::vector<Line> lines_;
  std::vector<std::string> faults_;
  std::vector<std::string> allowed_;
  LogListener listener_;
};

}  // namespace hall::drive
