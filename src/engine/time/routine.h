// Routines: work spread over frames, written as a coroutine. Calling one does nothing until it is started
// (`Component::StartRoutine`) or awaited by another, so it takes its parameters by value, and a lambda with
// captures must not be one.
//
//   co_await Seconds(2);  co_await NextFrame();  co_await Until([this] { return ready_; });
//   co_await Deal(cards);                  another routine, to its end
//   co_await request;                      anything with `bool IsDone()`, or a pointer to such
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

namespace hall {

struct Wait {
  enum class Phase { Frame, FixedStep, FrameEnd };
  Phase phase = Phase::Frame;
  double time = 0;      // Not before this frame time,
  double realTime = 0;  // nor before this real time,
  std::function<bool()> until;
};

inline Wait NextFrame() { return {}; }
inline Wait NextFixedStep() { return {.phase = Wait::Phase::FixedStep}; }
inline Wait EndOfFrame() { return {.phase = Wait::Phase::FrameEnd}; }
// These two wait for at least one frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
// Does not wait at all when the condition already holds.
inline Wait Until(std::function<bool()> condition) { return {.until = std::move(condition)}; }

namespace detail {
struct Run;
}

class [[nodiscard]] Routine {
 public:
  class promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  // For a routine that awaits this one.
  bool await_ready() const noexcept { return !frame_; }
  void await_suspend(Frame caller) noexcept;
  void await_resume() const;

 private:
  friend class Routines;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

class Routine::promise_type {
 public:
  struct Pause {
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(Frame) const noexcept {}
    void await_resume() const noexcept {}
  };

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error_ = std::current_exception(); }

  Pause await_transform(Wait wait);
  Routine&& await_transform(Routine&& inner) { return std::move(inner); }

  // The result is the request's `Result()` if it has one.
  template <class Request>
    requires requires(Request& request) { request.IsDone(); } ||
             requires(Request& request) { request->IsDone(); }
  auto await_transform(Request&& request) {
    if constexpr (requires { request->IsDone(); }) {
      return AwaitRequest(*request);
    } else {
      return AwaitRequest(request);
    }
  }

 private:
  friend class Routine;
  friend class Routines;

  template <class Request>
  auto AwaitRequest(Request& request) {
    struct Awaiter : Pause {
      Request& request;
      auto await_resume() const {
        if constexpr (requires { request.Result(); }) return request.Result();
      }
    };
    return Awaiter{await_transform(Until([&request] { return request.IsDone(); })), request};
  }

  detail::Run* run_ = nullptr;
  std::exception_ptr error_;
};

// Names a started routine without keeping it alive. Awaiting it waits for the routine's end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::Run> run) : run_(std::move(run)) {}

  bool IsDone() const;
  // From inside, the routine goes on to its next wait and ends there.
  void Stop();

 private:
  std::weak_ptr<detail::Run> run_;
};

// Resumes the started routines; each ends with its owner. `The<Routines>()`, stepped by the world.
class Routines {
 public:
  // Runs it to its first wait.
  RoutineHandle Start(const Tracked& owner, Routine routine, std::string_view name = {});
  // Those of that name, or without a name all of the owner's.
  void Stop(const Tracked& owner, std::string_view name = {});
  size_t Count() const;

  void Resume(Wait::Phase phase);
  void Clear();

 private:
  static void Advance(detail::Run& run);

  std::vector<std::shared_ptr<detail::Run>> runs_;
};

}  // namespace hall
