/*
 * Carries a component through its life and hands its requests to the world, the routines and the
 * delayed calls. SetEnabled and Finish set a flag and leave it to CatchUp to compare the flags
 * with the object's activity and run the callbacks that are due. Those go through Run, which
 * reports a standard exception and lets the transition go on.
 */
#include "engine/scene/component.h"

#include "engine/base/packed_heap.h"
#include "engine/base/type.h"
#include "engine/scene/world.h"
#include "engine/time/delayed_calls.h"

namespace hall {

// What was drawn of it may be held by address.
Component::~Component() { Object::ShapeChanged(); }

// Kept as 16-bit offsets from the component's start, so the fields must lie within its first 65535
// bytes.
void Component::ReadsInFrame(const void* first, const void* end) {
  const auto offset = [this](const void* field) {
    return static_cast<uint16_t>(static_cast<const char*>(field) - reinterpret_cast<const char*>(this));
  };
  frameReadsFirst_ = offset(first);
  frameReadsEnd_ = offset(end);
}

void* Component::operator new(std::size_t size) {
  void* const memory = PackedHeap::TakeLinesForScene(size);
  // Left for the constructor that runs next on this thread, which takes it and sets it back to 0.
  madeSize_ = size;
  return memory;
}

void* Component::operator new(std::size_t size, std::align_val_t alignment) {
  void* const memory = ::operator new(size, alignment);
  madeSize_ = size;
  return memory;
}

void Component::operator delete(void* memory, std::size_t size) noexcept {
  PackedHeap::GiveLinesForScene(memory, size);
}

void Component::operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept {
  ::operator delete(memory, size, alignment);
}

// Reached only where a type has not overridden the step, so the first call takes the component out
// of that step's list.
void Component::OnFixedUpdate() { The<World>().LeaveStep(*this, World::Phase::Fixed); }

void Component::OnUpdate() { The<World>().LeaveStep(*this, World::Phase::Update); }

void Component::OnLateUpdate() { The<World>().LeaveStep(*this, World::Phase::Late); }

void Component::Rest() { The<World>().Rest(*this); }

void Component::WakeUp() { The<World>().Wake(*this); }

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Object::ShapeChanged(object_);
  // Before OnCreate the flag is only noted; CatchUp reads it once the object is active.
  if (created_) CatchUp();
}

void Component::RemoveComponent() { The<World>().doomedComponents_.emplace_back(this); }

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
  if (!object_->activeInHierarchy()) {
    Log::Warn("no routine starts on {}, which is inactive", object_->Path());
    return {};
  }
  hasRoutines_ = true;
  return The<Routines>().Start(*this, std::move(routine), name);
}

void Component::StopRoutine(std::string_view name) {
  if (hasRoutines_) The<Routines>().Stop(*this, name);
}

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines_, false)) The<Routines>().Stop(*this);
}

void Component::CallLater(std::string_view name, float delay, Action action) {
  The<DelayedCalls>().Arm(*this, name, delay, std::move(action));
}

void Component::CallEvery(std::string_view name, float delay, float period, Action action) {
  The<DelayedCalls>().Arm(*this, name, delay, std::move(action), period);
}

void Component::CancelCalls(std::string_view name) { The<DelayedCalls>().Cancel(*this, name); }

bool Component::HasCall(std::string_view name) const { return The<DelayedCalls>().Pending(*this, name); }

std::vector<Tracked*> Component::Companions() {
  std::vector<Tracked*> companions = object_->Companions();
  companions.insert(companions.begin(), object_);
  return companions;
}

void Component::Describe(Type<Component>& type) {
  type.Computed("object", &Component::object)
      .Computed("enabled", &Component::enabled, &Component::SetEnabled);
  type.Method("CallLater", &Component::CallLater)
      .Method("CallEvery", &Component::CallEvery)
      .Method("CancelCalls", &Component::CancelCalls)
      .Method("RemoveComponent", &Component::RemoveComponent);
}

void Component::CatchUp() {
  // Each callback may change the state again, so it is read afresh after each.
  if (!created_ && !finished_ && object_->activeInHierarchy()) {
    // Set before the call, so that an OnCreate that calls SetEnabled comes back here without being
    // run twice.
    created_ = true;
    Run(&Component::OnCreate);
  }
  // Only an inactive object ends the routines; disabling the component alone leaves them running.
  if (!object_->activeInHierarchy()) StopAllRoutines();
  const bool run = enabled_ && !finished_ && object_->activeInHierarchy();
  if (run == running_) return;
  // The flag and the world's lists change before the callback, so one that disables its own
  // component finds them in step, and the nested call runs OnDisable.
  running_ = run;
  The<World>().SetRunning(*this, run);
  Run(run ? &Component::OnEnable : &Component::OnDisable);
}

// With `finished_` set, CatchUp can only switch off, so a running component gets OnDisable before
// OnDestroy, and one never created gets neither. A second call does nothing.
void Component::Finish() {
  if (std::exchange(finished_, true)) return;
  CatchUp();
  if (created_) Run(&Component::OnDestroy);
  // Last, to end also what OnDisable or OnDestroy may have started.
  StopAllRoutines();
}

void Component::Run(void (Component::*step)()) {
  try {
    (this->*step)();
  } catch (const std::exception& error) {
    ReportFailure(error);
  }
}

void Component::ReportFailure(const std::exception& error) const {
  ReportFault("{} on {}: {}", TypeName(typeid(*this)), object_->Path(), error.what());
}

}  // namespace hall
