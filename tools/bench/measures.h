// The stopwatch, the rounds, the memory gauge and the median that the benchmarks share. Each benchmark is a
// program of its own, so these are inline.
//
// A frame is timed by the CPU clock of the thread that runs it, which counts only the time that the thread
// ran: on a machine busy with other work the wall clock also counts the time that the thread waited for a
// core, so its figures rise with the load and a ratio of two of them means little. The wall time is kept
// beside it, for comparison.
//
// The CPU clock still rises with the load: another program that takes the core between two frames leaves
// its own data in the caches, and the next frame runs slower for it; and on a virtual machine a core, or all
// of them, can run slower for a second or more at a time. So frames are timed in rounds that have a
// core to themselves where the system allows it (`OwnCore`), the rounds move from core to core, and each
// frame of a round counts by the least time it took over them (`LeastFrames`): other work only ever adds
// time.
#pragma once

#include <fmt/core.h>
#include <pthread.h>
#include <sched.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>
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

// Whether the program runs under valgrind, which preloads a library of its own into it.
inline bool UnderValgrind() {
  const char* const preload = std::getenv("LD_PRELOAD");
  return preload && std::string_view(preload).find("/vgpreload_") != std::string_view::npos;
}

// While it lasts, the calling thread runs on the given core (or where it is, for none) and ahead of the
// machine's other programs there (a real-time priority), so that none takes the core in the middle of a
// round; where the system does not allow that, the thread runs as before, and the first refusal is said
// once. The work must not spin while it waits for another thread, which may want this very core. Under
// valgrind, whose rounds last minutes and which counts instructions rather than time, the thread stays
// where and as it is: a core held at that priority for so long keeps all else that wants it waiting.
class OwnCore {
 public:
  // Runs `first` once the thread is there, before the round.
  OwnCore(int cpu, auto first) : OwnCore(cpu) { first(); }
  explicit OwnCore(int cpu = -1) {
    if (UnderValgrind()) return;
    if (cpu >= 0 && pthread_getaffinity_np(pthread_self(), sizeof(cpus_), &cpus_) == 0) {
      cpu_set_t one;
      CPU_ZERO(&one);
      CPU_SET(cpu, &one);
      moved_ = pthread_setaffinity_np(pthread_self(), sizeof(one), &one) == 0;
    }
    pthread_getschedparam(pthread_self(), &policy_, &param_);
    const sched_param first{.sched_priority = sched_get_priority_min(SCHED_FIFO)};
    owned_ = pthread_setschedparam(pthread_self(), SCHED_FIFO, &first) == 0;
    static bool told = false;
    if (!owned_ && !std::exchange(told, true))
      fmt::print(stderr,
                 "The frames are timed without a core of their own, so other programs show in them.\n");
  }
  ~OwnCore() {
    if (owned_) pthread_setschedparam(pthread_self(), policy_, &param_);
    if (moved_) pthread_setaffinity_np(pthread_self(), sizeof(cpus_), &cpus_);
  }
  OwnCore(const OwnCore&) = delete;
  OwnCore& operator=(const OwnCore&) = delete;

  // The cores that the calling thread may run on.
  static std::vector<int> Allowed() {
    cpu_set_t set;
    std::vector<int> cpus;
    if (pthread_getaffinity_np(pthread_self(), sizeof(set), &set) != 0) return cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
      if (CPU_ISSET(cpu, &set)) cpus.push_back(cpu);
    }
    return cpus;
  }

 private:
  cpu_set_t cpus_{};
  bool moved_ = false;
  int policy_ = SCHED_OTHER;
  sched_param param_{};
  bool owned_ = false;
};

// Calls the work from a frame of its own, so that all that the work keeps on the stack lies below the
// caller's.
[[gnu::noinline]] inline void CallBelow(auto& work) { work(); }

// Runs the work on the calling thread's stack lowered by a number of 16-byte steps that differs from turn to
// turn (within a page, and in its place against lines of 32 and 64 bytes from one turn to the next). What a
// loop costs can hang on where its temporaries lie on the stack, against lines and against the pages of what
// it reads and writes, and the system lays a process's stack out afresh in each run: a run whose rounds all
// found the same place would time every one of them alike, slowed or not, and no comparison of its rounds
// could tell. Rounds that each run on a stack of their own place keep the least times from hinging on where
// one run's stack began.
[[gnu::noinline]] inline void OnShiftedStack(int turn, auto work) {
  constexpr int kStepsInAPage = 4096 / 16;
  const auto steps = static_cast<size_t>(turn * 37 % kStepsInAPage);
  char* const lowered = static_cast<char*>(__builtin_alloca(16 * steps + 16));
  asm volatile("" : : "r"(lowered) : "memory");
  CallBelow(work);
  // Kept until the work is done, so that the call cannot be made in place of this frame.
  asm volatile("" : : "r"(lowered) : "memory");
}

inline double Median(std::vector<double> samples) {
  std::ranges::sort(samples);
  return samples[samples.size() / 2];
}

// The frames of many rounds that do the same work in the same order, the frame at each place of a round
// timed again in every round. Each place counts by the least time that it took, by each clock apart, and the
// figure is their mean: a frame's work over the rounds, at the quietest moment that each part of it met.
// The first rounds warm the caches and pools, and do not count. It allocates only for a round longer than
// the frames that it was made for.
//
// A busy machine slows a core, or all of them, for spells of a tenth of a second to several seconds, so the
// rounds take the cores in turn, a given number of rounds on each (the first of which finds its caches cold),
// and spread over a while: where more rounds leave the work as it was (no game's clock runs on),
// `WantsSpread` asks for rounds until they span a few seconds; elsewhere a round may begin after a pause.
class LeastFrames {
 public:
  static constexpr std::chrono::milliseconds kSpread{3000};
  static constexpr int kMostRounds = 5000;
  static constexpr std::chrono::milliseconds kPause{150};
  static constexpr int kWarmRuns = 3;

  explicit LeastFrames(size_t frames, int warmRounds = 1, int roundsOnACore = 1)
      : warmRounds_(warmRounds), roundsOnACore_(roundsOnACore), cpus_(OwnCore::Allowed()) {
    least_.reserve(frames);
  }

  // Whether to begin another round: until `rounds` count.
  bool Wants(int rounds) const { return rounds_ - warmRounds_ < rounds; }
  // The same, and until those that count have spread over `kSpread`.
  bool WantsSpread(int rounds) const {
    const int counted = rounds_ - warmRounds_;
    if (counted < rounds) return true;
    return counted < kMostRounds && std::chrono::steady_clock::now() - firstCounted_ < kSpread;
  }
  // Begins a round; its frames are timed from the first place on, and the thread has its core until the
  // returned guard goes.
  [[nodiscard]] OwnCore Round() {
    Begin();
    if (cpus_.empty()) return OwnCore();
    return OwnCore(cpus_[static_cast<size_t>((rounds_ - 1) / roundsOnACore_) % cpus_.size()]);
  }
  // The same, after a pause that spreads the rounds over a while without running a game's clock on: the
  // thread sleeps, then runs `warm`, which must leave the game as it is, so that the round finds its core
  // and caches as a round straight after another would.
  [[nodiscard]] OwnCore Round(auto warm) {
    Begin();
    const auto pause = [&] {
      std::this_thread::sleep_for(kPause);
      for (int i = 0; i < kWarmRuns; ++i) warm();
    };
    if (cpus_.empty()) return OwnCore(-1, pause);
    return OwnCore(cpus_[static_cast<size_t>((rounds_ - 1) / roundsOnACore_) % cpus_.size()], pause);
  }
  // Times the work as the round's next frame; gives the time it took.
  Clocked Time(auto work, clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
    return Note(Milliseconds(work, clock));
  }
  // Counts a time taken otherwise as the round's next frame.
  Clocked Note(Clocked time) {
    if (rounds_ > warmRounds_) {
      if (least_.size() <= place_) least_.resize(place_ + 1, Clocked::Longest());
      Clocked& least = least_[place_];
      least = {std::min(least.cpu, time.cpu), std::min(least.wall, time.wall)};
      round_ += time.cpu;
    }
    ++place_;
    return time;
  }

  // The mean of the places' least times.
  Clocked Mean() const {
    if (least_.empty()) throw std::logic_error("no round was timed");
    Clocked total;
    for (const Clocked& least : least_) total += least;
    return total / static_cast<double>(least_.size());
  }
  // The rounds begun, warm ones included.
  int rounds() const { return rounds_; }
  // How far the slowest place's least CPU time stands above the places' median, as a ratio. Where every
  // frame of a round does the same work, one that stands well above was slowed in every round, and a ratio
  // of the mean means little.
  double Spread() const {
    std::vector<double> cpu;
    for (const Clocked& least : least_) cpu.push_back(least.cpu);
    if (cpu.empty()) return 1;
    return *std::ranges::max_element(cpu) / Median(cpu);
  }
  // How far the quickest whole round's CPU time stands above the places' least times together, as a ratio.
  // Where every frame of a round does the same work, a round that nothing slowed comes within a few
  // hundredths of them; where even the quickest stands well above, every round was slowed somewhere, and the
  // least times are pieced together from moments that no round met whole.
  double RoundExcess() const {
    const double quickest = std::min(quickestRound_, Whole() ? round_ : quickestRound_);
    double least = 0;
    for (const Clocked& place : least_) least += place.cpu;
    return least > 0 && quickest < std::numeric_limits<double>::max() ? quickest / least : 1;
  }
  // Whether a ratio of the mean means little: one place was slowed in every round, or every round somewhere.
  bool Disturbed(double tolerance) const { return Spread() > tolerance || RoundExcess() > tolerance; }

 private:
  // Whether the round under way counts and has timed every place.
  bool Whole() const { return rounds_ > warmRounds_ && place_ == least_.size(); }
  void Begin() {
    if (Whole()) quickestRound_ = std::min(quickestRound_, round_);
    if (++rounds_ == warmRounds_ + 1) firstCounted_ = std::chrono::steady_clock::now();
    place_ = 0;
    round_ = 0;
  }

  int warmRounds_;
  int roundsOnACore_;
  int rounds_ = 0;
  std::chrono::steady_clock::time_point firstCounted_;
  std::vector<int> cpus_;
  size_t place_ = 0;
  std::vector<Clocked> least_;
  double round_ = 0;  // the CPU time of the round under way, once rounds count
  double quickestRound_ = std::numeric_limits<double>::max();
};

// Where every frame of a round does the same work: how far above the places' median a place's least time, or
// above the places' least times together the quickest round, may stand before the ratio that it is a side of
// is taken again (undisturbed, either stands up to 4 % above), and how many times it is taken at most.
inline constexpr double kDisturbed = 1.15;
inline constexpr int kAttempts = 3;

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
