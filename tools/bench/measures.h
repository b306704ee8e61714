// The stopwatch, the memory gauge and the median that the benchmarks share. Each benchmark is a program of
// its own, so these are inline.
//
// A frame is timed by the CPU clock of the thread that runs it, which counts only the time that the thread
// ran: on a machine busy with other work the wall clock also counts the time that the thread waited for a
// core, so its figures rise with the load and a ratio of two of them means little. The wall time is kept
// beside it, for comparison.
#pragma once

#include <fmt/core.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <limits>
#include <string_view>
#include <vector>

namespace hall::bench {

// A time in milliseconds by both clocks; the CPU time orders them.
struct Clocked {
  double cpu = 0;
  double wall = 0;

  static constexpr Clocked Longest() {
    return {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  }
  Clocked& operator+=(const Clocked& other) {
    cpu += other.cpu;
    wall += other.wall;
    return *this;
  }
  friend Clocked operator/(Clocked time, double count) { return {time.cpu / count, time.wall / count}; }
  friend Clocked operator*(Clocked time, double times) { return {time.cpu * times, time.wall * times}; }
  friend bool operator<(const Clocked& one, const Clocked& other) { return one.cpu < other.cpu; }
};

// The milliseconds that a clock reads now.
inline double ClockMilliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The time that the work takes, by the calling thread's CPU clock, or by the process's when the work is
// shared with other threads (the software GL draws on threads of its own).
inline Clocked Milliseconds(auto work, clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
  const double cpu = ClockMilliseconds(clock);
  const auto wall = std::chrono::steady_clock::now();
  work();
  const double wallSpent =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count();
  return {ClockMilliseconds(clock) - cpu, wallSpent};
}

// Prints `{name}_cpu_ms` and, beside it, `{name}_wall_ms`.
inline void PrintMilliseconds(std::string_view name, Clocked time, int digits = 3) {
  fmt::print("{}_cpu_ms {:.{}f}\n{}_wall_ms {:.{}f}\n", name, time.cpu, digits, name, time.wall, digits);
}

// What the process holds in memory now.
inline double ResidentMegabytes() {
  double total = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

inline double Median(std::vector<double> samples) {
  std::ranges::sort(samples);
  return samples[samples.size() / 2];
}

// The median of each clock's times, apart.
inline Clocked Median(const std::vector<Clocked>& samples) {
  std::vector<double> cpu, wall;
  for (const Clocked& time : samples) {
    cpu.push_back(time.cpu);
    wall.push_back(time.wall);
  }
  return {Median(cpu), Median(wall)};
}

}  // namespace hall::bench
