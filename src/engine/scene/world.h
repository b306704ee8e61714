// Owns the scene's objects and steps them, frame by frame. `The<World>()`. A frame runs in this order:
//
//   frameBegan; starts; touched (the frame's input); starts of what it made; fixed steps (components,
//   fixedStepped, routines); updates; delayed calls; routines; updated; late updates; lateUpdated; drawing;
//   routines that wait for the end; frameEnded; destruction
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace hall {

class World {
 public:
  World();
  ~World();

  // One frame of that length. `draw` runs when everything has moved.
  void Step(float seconds, const Action& draw = nullptr);

  void ReportPause(bool paused);
  void ReportFocus(bool focused);
  void ReportQuit();

  // The unnamed holder of the scene's top objects.
  Object& top() const { return *top_; }
  // The same for templates' prototypes. It is never active.
  Object& shelf() const { return *shelf_; }

  // The first name may be at any depth, and the rest is a path from there. Active objects are preferred.
  Object* Find(std::string_view path) const;
  // Only active ones.
  std::vector<Object*> FindTagged(std::string_view tag) const;
  template <class T>
  T* FindComponent() const {
    return top_->GetComponentInChildren<T>();
  }
  // Without prototypes.
  size_t ObjectCount() const;

  // Destroys at once all that is not kept across scenes. Only between the steps of a frame.
  void ClearScene();

  Event<> frameBegan, fixedStepped, updated, lateUpdated, frameEnded;
  // The frames that have come to their drawing, drawn or not: what came after the last of them has not been
  // seen yet.
  uint64_t FramesShown() const { return framesShown_; }
  // Whether the components' updates are under way: one enabled now takes its first update in the next frame.
  bool Updating() const { return updating_; }
  // After what came before the frame has started, so that a tap never reaches a window that has not.
  Event<> touched;
  Event<bool> pauseChanged, focusChanged;
  Event<> quitting;

 private:
  friend class Component;
  friend class Object;

  enum class Phase : uint8_t { Fixed, Update, Late };
  static constexpr size_t kSteps = 3;

  void SetRunning(Component& component, bool running);
  // A component that rests keeps its place in each of its steps' lists, marked, so that a step passes
  // over it without reading it or its object, and it takes that place up again as it wakes: whatever
  // wakes it, it steps among the others just where it would have, had it never rested.
  void Rest(Component& component);
  void Wake(Component& component);
  // For a component whose type has no such step of its own, which from then on is called for it no more.
  void LeaveStep(Component& component, Phase phase);
  void StartNewcomers();
  void RunStep(Phase phase);
  void Report(const std::function<void(Component&)>& tell);
  void DestroyDoomed();
  void DestroyNow(Object& object);
  void CloseRanks();
  void Close();

  std::unique_ptr<Object> top_, shelf_;
  // For each step, the running components that may have it, in the order of enabling; null where one has
  // left this frame, and with the lowest bit set where one rests.
  std::array<std::vector<Component*>, kSteps> stepping_;
  // For each component type, a bit for each step that it leaves as it is.
  std::unordered_map<const std::type_info*, uint8_t> idleSteps_;
  std::vector<Ref<Component>> newcomers_;
  std::vector<Ref<Object>> doomed_;
  std::vector<Ref<Component>> doomedComponents_;
  // For each step, the places that components have left since its list was last closed up.
  std::array<size_t, kSteps> gaps_{};
  uint64_t framesShown_ = 0;
  bool updating_ = false;
};

}  // namespace hall
