#include "engine/scene/world.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/base/packed_heap.h"
#include "engine/base/prefetch.h"
#include "engine/time/delayed_calls.h"

namespace hall {
namespace {

// A component's entry in a step's list, which tells whether it fills one line, so that no more is asked for
// ahead; a resting one's entry; and the component that an entry names.
constexpr uintptr_t kResting = 1, kOneLine = 2;
Component* EntryOf(Component& component) {
  return reinterpret_cast<Component*>(reinterpret_cast<uintptr_t>(&component) |
                                      (component.FillsOneLine() ? kOneLine : 0));
}
Component* Resting(Component& component) {
  return reinterpret_cast<Component*>(reinterpret_cast<uintptr_t>(EntryOf(component)) | kResting);
}
Component* Named(const Component* entry) {
  return reinterpret_cast<Component*>(reinterpret_cast<uintptr_t>(entry) & ~(kResting | kOneLine));
}
bool FillsOneLine(const Component* entry) { return (reinterpret_cast<uintptr_t>(entry) & kOneLine) != 0; }
// Neither a gap nor one that rests.
bool Steps(const Component* entry) { return entry && (reinterpret_cast<uintptr_t>(entry) & kResting) == 0; }

template <class Visit>
void EachBelow(const Object& object, const Visit& visit) {
  for (const auto& child : object.children()) {
    visit(*child);
    EachBelow(*child, visit);
  }
}

}  // namespace

World::World() : top_(new Object("")), shelf_(new Object("")) {
  top_->activeInHierarchy_ = true;
  Registry::Current().OnClosing([this] { Close(); });
}

World::~World() = default;

void World::Step(float seconds, const Action& draw) {
  Time& time = The<Time>();
  Routines& routines = The<Routines>();
  time.BeginFrame(seconds);
  frameBegan.Emit();
  StartNewcomers();
  touched.Emit();
  StartNewcomers();
  while (time.NextFixedStep()) {
    RunStep(Phase::Fixed);
    fixedStepped.Emit();
    routines.Resume(Wait::Phase::FixedStep);
  }
  updating_ = true;
  RunStep(Phase::Update);
  updating_ = false;
  The<DelayedCalls>().FireDue();
  routines.Resume(Wait::Phase::Frame);
  updated.Emit();
  RunStep(Phase::Late);
  lateUpdated.Emit();
  if (draw) Guarded("drawing", draw);
  ++framesShown_;
  routines.Resume(Wait::Phase::FrameEnd);
  frameEnded.Emit();
  DestroyDoomed();
  CloseRanks();
}

void World::ReportPause(bool paused) {
  Report([&](Component& component) { component.OnApplicationPause(paused); });
  pauseChanged.Emit(paused);
}

void World::ReportFocus(bool focused) {
  Report([&](Component& component) { component.OnApplicationFocus(focused); });
  focusChanged.Emit(focused);
}

void World::ReportQuit() {
  Report([](Component& component) { component.OnApplicationQuit(); });
  quitting.Emit();
}

Object* World::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  Object* best = nullptr;
  EachBelow(*top_, [&](Object& start) {
    if (start.name() != path.substr(0, slash)) return;
    Object* const found = slash == path.npos ? &start : start.Find(path.substr(slash + 1));
    if (found && (!best || (found->activeInHierarchy() && !best->activeInHierarchy()))) best = found;
  });
  return best;
}

std::vector<Object*> World::FindTagged(std::string_view tag) const {
  std::vector<Object*> found;
  EachBelow(*top_, [&](Object& object) {
    if (object.activeInHierarchy() && object.tag() == tag) found.push_back(&object);
  });
  return found;
}

size_t World::ObjectCount() const {
  size_t count = 0;
  EachBelow(*top_, [&](const Object&) { ++count; });
  return count;
}

void World::ClearScene() {
  // An object's last act may leave new ones behind; a few rounds see to those too.
  constexpr int kRounds = 4;
  for (int round = 0; round < kRounds; ++round) {
    for (Object* object : top_->Children()) {
      if (!object->kept_) object->Destroy();
    }
    DestroyDoomed();
  }
}

void World::SetRunning(Component& component, bool running) {
  component.resting_ = false;
  if (!running) {
    for (size_t step = 0; step < kSteps; ++step) {
      if (const int slot = std::exchange(component.slots_[step], -1); slot >= 0) {
        stepping_[step][slot] = nullptr;
        ++gaps_[step];
      }
    }
    return;
  }
  const auto found = idleSteps_.find(&typeid(component));
  const uint8_t idle = found == idleSteps_.end() ? 0 : found->second;
  for (size_t step = 0; step < kSteps; ++step) {
    if (idle & 1u << step) continue;
    component.slots_[step] = static_cast<int>(stepping_[step].size());
    stepping_[step].push_back(EntryOf(component));
  }
  if (!component.started_) newcomers_.emplace_back(&component);
}

void World::Rest(Component& component) {
  if (component.resting_ || !component.running_) return;
  component.resting_ = true;
  for (size_t step = 0; step < kSteps; ++step) {
    if (const int slot = component.slots_[step]; slot >= 0) stepping_[step][slot] = Resting(component);
  }
}

void World::Wake(Component& component) {
  if (!std::exchange(component.resting_, false)) return;
  for (size_t step = 0; step < kSteps; ++step) {
    if (const int slot = component.slots_[step]; slot >= 0) stepping_[step][slot] = EntryOf(component);
  }
}

void World::LeaveStep(Component& component, Phase phase) {
  const auto index = static_cast<size_t>(phase);
  idleSteps_[&typeid(component)] |= static_cast<uint8_t>(1u << index);
  if (const int slot = std::exchange(component.slots_[index], -1); slot >= 0) {
    stepping_[index][slot] = nullptr;
    ++gaps_[index];
  }
}

void World::StartNewcomers() {
  for (size_t i = 0; i < newcomers_.size(); ++i) {
    Component* const component = newcomers_[i];
    if (component && component->running_ && !std::exchange(component->started_, true)) {
      component->Run(&Component::OnStart);
    }
  }
  newcomers_.clear();
}

// Kept bare, for it runs over many components three times a frame. What it asks the memory for lies so many
// steps ahead, counted over the components that step: the gaps and the resting ones among them, of which a
// busy scene has thousands, cost no wait, and counting them would leave less time for what is asked for to
// come.
void World::RunStep(Phase phase) {
  static constexpr std::array<void (Component::*)(), kSteps> kCalls = {
      &Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnLateUpdate};
  StartNewcomers();
  const std::vector<Component*>& stepping = stepping_[static_cast<size_t>(phase)];
  const auto call = kCalls[static_cast<size_t>(phase)];
  const size_t count = stepping.size();
  // The place of the next one from `from` on that steps, or `count`. The list may move as components are
  // enabled, so that it is read afresh each time.
  const auto next = [&](size_t from) {
    while (from < count && !Steps(stepping.data()[from])) ++from;
    return from;
  };
  // Two lines, where a component's own fields begin within the first few words after the base's, or the
  // one that it fills.
  size_t lines = 0;
  const auto askLines = [&] {
    if ((lines = next(lines)) == count) return;
    const Component* const entry = stepping.data()[lines++];
    const auto* const start = reinterpret_cast<const char*>(Named(entry));
    __builtin_prefetch(start);
    if (!FillsOneLine(entry)) __builtin_prefetch(start + PackedHeap::kLine);
  };
  // Most steps read or move their object: where it lies, once the component's lines have come, a third as
  // far ahead. A step that only moves its object takes less than a line takes to come from memory in a large
  // scene, so that what is read of the component to reach the object is asked for that much sooner.
  size_t reaches = 0;
  const auto askReaches = [&] {
    if ((reaches = next(reaches)) == count) return;
    const Component* const later = Named(stepping.data()[reaches++]);
    if (later->readsPlace_) later->object_->PrefetchPlace();
    later->PrefetchFrameReads();
    if (later->asksAhead_) later->AskAhead();
  };
  for (size_t ahead = 0; ahead < 3 * kPrefetchDistance; ++ahead) askLines();
  for (size_t ahead = 0; ahead < kPrefetchDistance; ++ahead) askReaches();
  for (size_t i = 0; i < count; ++i) {
    const Component* const entry = stepping.data()[i];
    if (!Steps(entry)) continue;
    askLines();
    askReaches();
    Named(entry)->Run(call);
  }
}

void World::Report(const std::function<void(Component&)>& tell) {
  for (Component* component : top_->GetComponentsInChildren<Component>()) {
    if (component->created_ && component->object().activeInHierarchy()) {
      Guarded("application report", [&] { tell(*component); });
    }
  }
}

void World::DestroyDoomed() {
  while (!doomed_.empty() || !doomedComponents_.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
      if (!component) continue;
      component->Finish();
      auto& siblings = component->object().components_;
      const auto place = std::ranges::find(siblings, component.get(), &std::unique_ptr<Component>::get);
      const auto removed = std::move(*place);
      siblings.erase(place);
      removed->object().CountVisuals();
      removed->Expire();
    }
    // All of them have their last word before any is gone, so they can still reach each other.
    const auto objects = std::exchange(doomed_, {});
    for (Object* object : objects) {
      if (object) object->SetActive(false);
    }
    for (Object* object : objects) {
      if (!object) continue;
      for (Component* component : object->GetComponentsInChildren<Component>()) component->Finish();
    }
    for (const Ref<Object>& object : objects) {
      if (object) DestroyNow(*object);
    }
  }
}

void World::DestroyNow(Object& object) {
  // Something may have been activated or added here by those last words.
  object.building_ = true;
  object.RefreshActivity();
  const auto components = object.GetComponentsInChildren<Component>();
  for (Component* component : components) component->Finish();
  for (Component* component : components) component->Expire();
  EachBelow(object, [](Object& below) { below.Expire(); });
  object.Expire();
  object.Release();
}

// A list is closed up once a good part of it is gaps, rather than in every frame that some component left:
// closing up rewrites the place of each component after the first gap, and passing over a gap costs little.
// The order of the rest stays as it was, and those that rest keep their places among them.
void World::CloseRanks() {
  constexpr size_t kGapsInEvery = 4;  // closes up once a quarter is gaps
  for (size_t step = 0; step < kSteps; ++step) {
    std::vector<Component*>& stepping = stepping_[step];
    if (gaps_[step] == 0 || gaps_[step] * kGapsInEvery < stepping.size()) continue;
    gaps_[step] = 0;
    const auto first = std::ranges::find(stepping, nullptr);
    stepping.erase(std::remove(first, stepping.end(), nullptr), stepping.end());
    for (size_t i = static_cast<size_t>(first - stepping.begin()); i < stepping.size(); ++i)
      Named(stepping[i])->slots_[step] = static_cast<int>(i);
  }
}

void World::Close() {
  ClearScene();
  for (Object* object : top_->Children()) object->kept_ = false;
  ClearScene();
  for (Object* prototype : shelf_->Children()) prototype->Destroy();
  DestroyDoomed();
  The<Routines>().Clear();
}

}  // namespace hall
