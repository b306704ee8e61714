// The base of everything that gives an object behaviour or looks. The object owns it; others hold a `Ref`.
//
// OnCreate and OnEnable run inside the call that first makes it active, OnStart before its first update.
// While it is enabled and its object active it gets the three steps. OnDisable follows when either ends, and
// OnDestroy, at the end of the frame, if OnCreate ever ran.
//
// The steps do nothing here, and a type that leaves one as it is stops being called for it once the world
// has seen that, so an override has no call to make to them.
#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/event.h"
#include "engine/base/fwd.h"
#include "engine/base/prefetch.h"
#include "engine/base/registry.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace hall {

class Visual;

class Component : public Tracked {
 public:
  Component() : oneLine_(MadeInOneLine()) {}
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component() override;

  // From the objects' heap, each beginning a line of memory, so that the two lines that its step or its
  // painting asks for ahead are two; a type aligned beyond its grain from the ordinary one.
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, std::align_val_t alignment);
  static void operator delete(void* memory, std::size_t size) noexcept;
  static void operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept;

  // Not yet there in the constructor.
  Object& object() const { return *object_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active all the way up.
  bool IsRunning() const { return running_; }

  // Whether it fills no more than one line of memory, which is then all that a step asks for ahead.
  bool FillsOneLine() const { return oneLine_; }

  // Itself, when it is a visual: the frame's walk asks this of every component. Where Visual is known
  // (render/drawable.h).
  inline Visual* AsVisual() const;
  bool IsVisual() const { return visual_; }

  // Removes this component alone, at the end of the frame.
  void RemoveComponent();

  // Runs the routine to its first wait. It ends when the object is deactivated, and does not start on an
  // inactive one.
  RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  // Named delayed calls (see delayed_calls.h); they also fire while the object is inactive.
  void CallLater(std::string_view name, float delay, Action action);
  void CallEvery(std::string_view name, float delay, float period, Action action);
  void CancelCalls(std::string_view name = {});
  bool HasCall(std::string_view name = {}) const;

  std::vector<Tracked*> Companions() override;
  static void Describe(Type<Component>& type);

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFixedUpdate();
  virtual void OnUpdate();
  virtual void OnLateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // The application went to the background or came back, gained or lost the keyboard, or is about to end.
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}

  // For a type whose own fields lie beyond the first lines, which the world's steps and the frame's
  // painting ask for ahead (as a drawable's do): names the fields from `first` up to `end` as what its
  // frame reads of it, to be asked for along with those.
  void ReadsInFrame(const void* first, const void* end);
  void PrefetchFrameReads() const {
    if (frameReadsEnd_ != 0)
      Prefetch(reinterpret_cast<const char*>(this) + frameReadsFirst_, frameReadsEnd_ - frameReadsFirst_);
  }

  // A few turns before each of its steps the world asks the memory for this component's first lines, what
  // it names with ReadsInFrame and where its object lies. A type whose step goes further, through pointers
  // of its own, calls AsksAhead and asks for that in AskAhead, which may read only what those hold.
  void AsksAhead() { asksAhead_ = true; }
  virtual void AskAhead() const {}
  // For a type whose steps do not read where its object lies (or do so no longer): the world leaves that
  // line alone, for a frame of thousands of them would only have it fetched early, to be put out of the
  // cache again before anything reads it.
  void StepReadsPlace(bool reads) { readsPlace_ = reads; }

  // For a running component that has nothing to do in any of its steps until something sets it going
  // again (a clip that has ended and holds its last keys): the steps pass over it, reading neither it nor
  // its object, until it wakes, which it does by Wake or by being enabled or its object activated again.
  // It wakes in its own place among the others, so that the order of the steps stays as it was.
  void Rest();
  void Wake() {
    if (resting_) WakeUp();
  }

 private:
  friend class Object;
  friend class TreeBuilder;
  friend class Visual;
  friend class World;

  // Runs whichever of OnCreate, OnEnable and OnDisable the present state calls for.
  void CatchUp();
  void WakeUp();
  void Finish();
  void Run(void (Component::*step)());
  void ReportFailure(const std::exception& error) const;

  // What the world's steps read of it, with a few words of a type's own, fills its first line.
  Object* object_ = nullptr;
  std::array<int, 3> slots_{-1, -1, -1};  // in the world's lists of running components, one for each step
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool running_ = false;
  bool finished_ = false;
  bool hasRoutines_ = false;
  uint16_t frameReadsFirst_ = 0, frameReadsEnd_ = 0;  // in bytes from its start; 0 for none
  bool asksAhead_ : 1 = false;
  bool readsPlace_ : 1 = true;
  bool visual_ : 1 = false;
  bool oneLine_ : 1;
  bool resting_ = false;

  // The size that the last operator new on this thread made room for, which the constructor that follows
  // takes; none for a component made otherwise.
  static inline thread_local size_t madeSize_ = 0;
  static bool MadeInOneLine() {
    const size_t size = std::exchange(madeSize_, 0);
    return size != 0 && size <= PackedHeap::kLine;
  }
};

}  // namespace hall
