/*
 * Gathers log lines through a listener and lets a journey search them, quote the last ones and
 * fail on faults. A fault is stored twice, as a line and in a list of its own, so forgetting the
 * lines does not lose it.
 */
#include "tools/drive/journal.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace hall::drive {
namespace {

constexpr size_t kLongestShownLine = 300;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

}  // namespace

// The listener is the last member, so it is made after the lists and the mutex that it uses and
// destroyed before them.
Journal::Journal()
    : listener_([this](LogLevel level, std::string_view line) {
        std::scoped_lock lock(mutex_);
        lines_.push_back({level, std::string(line)});
        if (level == LogLevel::Fault) faults_.emplace_back(line);
      }) {}

std::vector<std::string> Journal::LinesWith(std::string_view part, LogLevel least) const {
  std::scoped_lock lock(mutex_);
  std::vector<std::string> found;
  for (const Line& line : lines_) {
    if (line.level >= least && Contains(line.text, part)) found.push_back(line.text);
  }
  return found;
}

std::string Journal::Tail(size_t lines) const {
  std::scoped_lock lock(mutex_);
  std::string tail;
  for (const Line& line : std::span(lines_).last(std::min(lines, lines_.size()))) {
    tail += fmt::format("  {:.{}}\n", line.text, kLongestShownLine);
  }
  return tail;
}

void Journal::ForgetLines() {
  std::scoped_lock lock(mutex_);
  lines_ = {};
}

void Journal::AllowFault(std::string part) { allowed_.push_back(std::move(part)); }

void Journal::ThrowOnFaults() {
  std::scoped_lock lock(mutex_);
  // Emptied before the check, so each fault is thrown at most once and an allowed one is dropped
  // for good.
  std::vector<std::string> faults = std::exchange(faults_, {});
  std::erase_if(faults, [&](const std::string& fault) {
    return std::ranges::any_of(allowed_, [&](const std::string& part) { return Contains(fault, part); });
  });
  if (!faults.empty()) throw std::runtime_error(fmt::format("fault: {}", fmt::join(faults, "\nfault: ")));
}

}  // namespace hall::drive
