/*
 * Runs each started routine as a stack of coroutine frames, the innermost awaited one last, with
 * one wait for the whole stack. Awaiting a Wait stores it in the Run and returns control to
 * Advance; Resume later tests it and advances again. An awaited routine is pushed and run at once,
 * and when it ends its caller goes on, receiving any exception it threw.
 */
#include "engine/time/routine.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/time/time.h"

namespace hall {

// One started routine, with the routines that it is awaiting on top of it.
struct detail::Run {
  bool Over() const { return stopped || !owner; }

  bool Due(Wait::Phase phase) const {
    if (wait.phase != phase || (phase == Wait::Phase::Frame && waitFrame == Time::Frame())) return false;
    return Time::PreciseNow() >= wait.time && Time::PreciseReal() >= wait.realTime &&
           (!wait.until || wait.until());
  }

  void Stop() {
    stopped = true;
    // A coroutine cannot be destroyed while it executes, so a stop from inside only sets the mark
    // and Advance cleans up.
    if (running) return;
    stack.clear();
    wait = {};
    // The stack does not own its frames. Destroying the root frees them all, since each awaited
    // routine lives in its caller's frame.
    root = Routine();
  }

  Ref<const Tracked> owner;
  std::string name;
  Routine root;
  std::vector<Routine::Frame> stack;
  Wait wait;
  int64_t waitFrame = 0;
  bool waiting = false;
  bool running = false;
  bool stopped = false;
};

namespace {

// Frame lengths are floats: without this, sixty frames of 1/60 s could fall short of a second.
constexpr double kSlack = 1e-5;

}  // namespace

Wait Seconds(float seconds) { return {.time = Time::PreciseNow() + seconds - kSlack}; }
Wait RealSeconds(float seconds) { return {.realTime = Time::PreciseReal() + seconds - kSlack}; }

Routine::Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  // The new frame is taken before the old is destroyed, so moving a routine onto itself keeps it:
  // `old` is then null.
  if (const Frame old = std::exchange(frame_, std::exchange(other.frame_, {}))) old.destroy();
  return *this;
}

Routine::~Routine() {
  if (frame_) frame_.destroy();
}

void Routine::await_suspend(Frame caller) noexcept {
  frame_.promise().run_ = caller.promise().run_;
  frame_.promise().run_->stack.push_back(frame_);
}

void Routine::await_resume() const {
  if (frame_ && frame_.promise().error_) std::rethrow_exception(frame_.promise().error_);
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Wait wait) {
  // A run that is over must not pass here even if its condition holds: it has to suspend so that
  // Advance can end it.
  if (wait.until && !run_->Over() && wait.until()) return {.ready = true};
  run_->wait = std::move(wait);
  run_->waitFrame = Time::Frame();
  run_->waiting = true;
  return {.ready = false};
}

bool RoutineHandle::IsDone() const {
  const auto run = run_.lock();
  return !run || run->Over();
}

void RoutineHandle::Stop() {
  if (const auto run = run_.lock()) run->Stop();
}

RoutineHandle Routines::Start(const Tracked& owner, Routine routine, std::string_view name) {
  if (!routine.frame_) return {};
  const auto run = std::make_shared<detail::Run>();
  run->owner = &owner;
  run->name = name;
  run->stack.push_back(routine.frame_);
  routine.frame_.promise().run_ = run.get();
  run->root = std::move(routine);
  runs_.push_back(run);
  // Runs before the handle is returned, so a routine without waits is already done when the caller
  // gets it.
  Advance(*run);
  return RoutineHandle(run);
}

void Routines::Stop(const Tracked& owner, std::string_view name) {
  for (size_t i = 0; i < runs_.size(); ++i) {
    if (runs_[i]->owner == &owner && (name.empty() || runs_[i]->name == name)) runs_[i]->Stop();
  }
}

size_t Routines::Count() const {
  return std::ranges::count_if(runs_, [](const auto& run) { return !run->Over(); });
}

void Routines::Resume(Wait::Phase phase) {
  // The count is fixed beforehand, so routines started during the pass are not resumed in it, and
  // indices stay valid when the vector grows.
  for (size_t i = 0, count = runs_.size(); i < count; ++i) {
    detail::Run& run = *runs_[i];
    bool due = false;
    if (run.Over() || !Guarded("routine", [&] { due = run.Due(phase); })) run.Stop();
    if (due && !run.Over()) Advance(run);
  }
  std::erase_if(runs_, [](const auto& run) { return run->stopped; });
}

void Routines::Clear() {
  // The list is emptied first, so destructors that run during the stops find no old runs in it.
  for (const auto& run : std::exchange(runs_, {})) run->Stop();
}

void Routines::Advance(detail::Run& run) {
  run.running = true;
  run.waiting = false;
  while (!run.waiting && !run.Over() && !run.stack.empty()) {
    const Routine::Frame top = run.stack.back();
    top.resume();
    if (top.done()) run.stack.pop_back();
  }
  run.running = false;
  // An empty stack means that the root has ended; this rethrows, inside the guard, an exception
  // that left it.
  if (run.stack.empty()) Guarded("routine", [&] { run.root.await_resume(); });
  if (run.stack.empty() || run.Over()) run.Stop();
}

}  // namespace hall
