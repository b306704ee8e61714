/*
 * Events wait in a queue and are handled in order at the start of the next frame. Pointer events
 * move each finger through press, drag and release, and those steps choose which handlers hear of
 * it, with hovering kept up alongside. Keys and text go to the focused object, and key presses
 * that it does not take set the bits that pollers read. A press on something that has just come or
 * is still sliding marks the finger as spent, which silences it until it lets go. The touch list
 * is built last, from the state that the events left.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/registry.h"
#include "engine/input/box_collider.h"
#include "engine/input/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/slides.h"
#include "engine/scene/world.h"

namespace hall {
namespace {

// Listed beforehand, so that all hear a click though the first of them hides the object.
std::vector<InputHandler*> HandlersOf(Object* object) {
  if (!object) return {};
  std::vector<InputHandler*> handlers = object->GetComponents<InputHandler>();
  std::erase_if(handlers, [](const InputHandler* handler) { return !handler->IsRunning(); });
  return handlers;
}

// A null object has no handlers, so callers pass the focus or a hovered object without checking
// it.
template <class Method, class... Args>
void Tell(Object* object, Method method, const Args&... args) {
  for (InputHandler* handler : HandlersOf(object)) {
    Guarded("input handler", [&] { (handler->*method)(args...); });
  }
}

// Stops at the first handler that answers true.
template <class Method, class... Args>
bool Ask(Object* object, Method method, const Args&... args) {
  bool answer = false;
  for (InputHandler* handler : HandlersOf(object)) {
    if (!answer) Guarded("input handler", [&] { answer = (handler->*method)(args...); });
  }
  return answer;
}

// Asked at the press and again before the click, as handlers told in between may have disabled the
// collider or begun to refuse taps.
bool AcceptsTaps(Object* object) {
  const BoxCollider* collider = object ? object->GetComponent<BoxCollider>() : nullptr;
  return collider && collider->enabled() && !Ask(object, &InputHandler::RefusesTaps);
}

}  // namespace

// Follows the ray to the object's plane z = 0. From (1, 2, 10) along (0, 0, -1) the factor is 10 /
// -1, which leads to (1, 2). Without a camera, with an object scaled to nothing or with a ray
// parallel to the plane, the answer is (0, 0), which looks the same as a true hit on the origin.
Vec2 Pointer::ToLocal(const Object& object, Vec2 screenPoint) const {
  const Camera* through = camera ? camera.get() : Camera::For(object);
  const std::optional<Ray> ray =
      through ? LocalRay(object, through->ScreenPointToRay(screenPoint)) : std::nullopt;
  if (!ray || ray->direction.z == 0) return {};
  return Vec2(ray->origin - ray->direction * (ray->origin.z / ray->direction.z));
}

Input::Input() {
  for (int index = 0; index < kMaxFingers; ++index) fingers_[index].pointer.finger = index;
  The<World>().touched.Add(*this, &Input::BeginFrame);
  The<World>().focusChanged.Add(*this, [this](bool focused) {
    if (!focused) CancelAll();
  });
}

// The arrivals are read now and not at handling. If they stand at 7 and a window's collider is
// enabled before the next frame, it gets 8 and counts as having come after the press.
void Input::Push(InputEvent event) { queue_.push_back({std::move(event), The<Colliders>().Arrivals()}); }

// The fingers let go through the queue, at the next frame, while the keys are dropped at once. A
// key dropped here is not reported as released, even when its `up` event comes later.
void Input::CancelAll() {
  for (const Finger& finger : fingers_) {
    Push(PointerEvent{PointerPhase::Cancel, finger.pointer.position, finger.pointer.finger});
  }
  keysHeld_.reset();
}

// Judges a press made at this moment; `SpentOn` judges a queued one by the moment it was made.
bool Input::Spends(const Object& landedOn) const {
  return Colliders::UnseenIn(landedOn, The<World>().FramesShown()) || The<Slides>().Unsettled(landedOn);
}

void Input::NoteShown(uint32_t milliseconds) {
  if (shown_.size() == kShownKept) shown_.erase(shown_.begin());
  shown_.push_back({milliseconds, The<World>().FramesShown()});
}

bool Input::SpentOn(const Object* landedOn, const PointerEvent& event) const {
  if (!landedOn) return false;
  if (Colliders::CameAfter(*landedOn, handlingArrivals_) || The<Slides>().Unsettled(*landedOn)) return true;
  if (!event.madeAt || shown_.empty()) return false;
  // The frames shown by the moment the person pressed; before all that are kept, fewer than the oldest.
  const auto after =
      std::ranges::find_if(shown_, [&](const Shown& shown) { return shown.milliseconds > *event.madeAt; });
  const uint64_t oldest = shown_.front().frames;
  // With frame 5 shown at 100 ms and frame 6 at 116, a press made at 110 had seen 5 frames, one at
  // 120 had seen 6, and one at 90, before all that are kept, 4. The test for zero keeps the
  // unsigned count from wrapping round.
  const uint64_t seen = after != shown_.begin() ? std::prev(after)->frames : oldest > 0 ? oldest - 1 : 0;
  return Colliders::UnseenIn(*landedOn, seen);
}

Object* Input::TopAt(Vec2 screenPoint) const {
  const std::vector<Object*> objects = AllAt(screenPoint);
  return objects.empty() ? nullptr : objects.front();
}

std::vector<Object*> Input::AllAt(Vec2 screenPoint) const {
  std::vector<Object*> objects;
  for (const RayHit& hit : The<Colliders>().At(screenPoint)) objects.push_back(hit.object);
  return objects;
}

Vec2 Input::ScreenPointOf(const Object& object) const {
  const Camera* camera = Camera::For(object);
  if (!camera) return {};
  const BoxCollider* collider = object.GetComponent<BoxCollider>();
  return Vec2(
      camera->WorldToScreenPoint(object.TransformPoint(collider ? collider->LocalBox().center : Vec3(0))));
}

// A deactivated object stays in `focus_` but is not given out; `BeginFrame` then clears it and
// tells its handlers.
Object* Input::focus() const { return focus_ && focus_->activeInHierarchy() ? focus_.get() : nullptr; }

void Input::SetFocus(Object* object) {
  if (object == focus_.get()) return;
  const Ref<Object> previous = std::exchange(focus_, object);
  if (previous) {
    // A deactivated field is told too, so that it does not come back with a caret.
    for (InputHandler* handler : previous->GetComponents<InputHandler>()) {
      Guarded("input handler", [&] { handler->OnFocus(false); });
    }
  }
  // A handler that was told of the loss may have moved the focus elsewhere, so the object is told
  // only if it still has it.
  if (focus_.get() == object) Tell(object, &InputHandler::OnFocus, true);
}

bool Input::WantsText() const { return Ask(focus(), &InputHandler::WantsText); }

void Input::BeginFrame() {
  wheel_ = 0;
  keysPressed_.reset();
  keysReleased_.reset();
  for (Finger& finger : fingers_) {
    finger.landed = finger.lifted = false;
    finger.frameStart = finger.pointer.position;
  }
  if (!focus()) SetFocus(nullptr);
  // The queue is emptied before the first event is handled, so what a handler pushes waits for the
  // next frame and does not disturb this loop.
  for (const Queued& queued : std::exchange(queue_, {})) {
    handlingArrivals_ = queued.arrivals;
    std::visit([this](const auto& plain) { Handle(plain); }, queued.event);
  }
  ListTouches();
}

void Input::ListTouches() {
  touches_.clear();
  for (const Finger& finger : fingers_) {
    if (finger.spent || (!finger.down && !finger.lifted)) continue;
    // `Press` resets `frameStart`, so a finger that lands does not report the jump from where it
    // was last.
    const Vec2 delta = finger.pointer.position - finger.frameStart;
    TouchPhase phase = delta == Vec2(0) ? TouchPhase::Still : TouchPhase::Moved;
    if (finger.landed) phase = TouchPhase::Began;
    // The later tests win: a tap that begins and ends within one frame is listed as ended, while a
    // finger that lifts and lands again is listed as begun.
    if (!finger.down) phase = TouchPhase::Ended;
    touches_.push_back({finger.pointer.finger, phase, finger.pointer.position, delta});
  }
}

void Input::Handle(const PointerEvent& event) {
  if (event.finger < 0 || event.finger >= kMaxFingers) return;
  Finger& finger = fingers_[event.finger];
  if (event.phase == PointerPhase::Cancel) return Release(finger, false);
  // A second press without a release means that the release was lost.
  if (event.phase == PointerPhase::Down) Release(finger, false);

  finger.pointer.delta = event.position - finger.pointer.position;
  finger.pointer.position = event.position;
  if (event.phase == PointerPhase::Down) return Press(finger, event);
  // An `Up` at a new place is moved there first, so a flick without any move events can still
  // stray, begin a drag and end it.
  if (finger.pointer.delta != Vec2(0)) Move(finger);
  if (event.phase == PointerPhase::Up) Release(finger, true);
}

void Input::Handle(const WheelEvent& event) {
  wheel_ += event.notches;
  // Climbs from the topmost object through its parents until one takes the turn. Pollers see the
  // wheel either way.
  Object* object = TopAt(event.position);
  while (object && !Ask(object, &InputHandler::OnWheel, event.notches)) object = object->parent();
}

void Input::Handle(const KeyEvent& event) {
  const auto key = static_cast<size_t>(event.key);
  if (!event.down) {
    // Only a key that counted as held is reported as released, so one that the focused object kept
    // for itself stays hidden here too.
    if (keysHeld_[key]) keysReleased_.set(key);
    keysHeld_.reset(key);
    return;
  }
  // The focused object is asked first and so hears the repeats as well; for pollers and
  // `backPressed`, a repeat of a held key is no new press.
  if (Ask(focus(), &InputHandler::OnKey, event) || keysHeld_[key]) return;
  keysHeld_.set(key);
  keysPressed_.set(key);
  if (event.key == Key::Escape) backPressed.Emit();
}

void Input::Handle(const TextEvent& event) { Tell(focus(), &InputHandler::OnText, event.text); }

void Input::Handle(const CompositionEvent& event) { Tell(focus(), &InputHandler::OnComposition, event); }

void Input::Press(Finger& finger, const PointerEvent& event) {
  Pointer& pointer = finger.pointer;
  const std::vector<RayHit> hits = The<Colliders>().At(pointer.position);
  const RayHit top = hits.empty() ? RayHit{} : hits.front();
  pointer.delta = {};
  pointer.camera = top.camera;
  pointer.pressPosition = finger.frameStart = pointer.position;
  finger.down = finger.landed = true;
  finger.strayed = finger.dragging = false;
  finger.spent = SpentOn(top.object, event);
  if (finger.spent) {
    // `SpentOn` is false for a press on nothing, so there is an object to name here.
    Log::Info("input: a press made before {} came or slid under it is spent on nothing", top.object->Path());
    finger.pressed = finger.landedOn = nullptr;
    finger.heard = false;
    return Hover(finger, nullptr);
  }
  finger.pressed = finger.landedOn = top.object;
  ++finger.presses;
  // Two fingers on one button are one tap.
  for (const Finger& other : fingers_) {
    // The second finger still sets `landedOn` and the focus, but without a pressed object it
    // neither clicks nor drags.
    if (&other != &finger && other.down && other.pressed.get() == top.object) finger.pressed = nullptr;
  }
  finger.heard = AcceptsTaps(finger.pressed.get());

  Hover(finger, finger.pressed.get());
  SetFocus(top.object);
  // The pressed object and all its parents hear this, even when it refuses taps.
  for (Object* object = finger.pressed.get(); object; object = object->parent()) {
    Tell(object, &InputHandler::OnPressWithin, pointer);
  }
  if (finger.heard) Tell(finger.pressed.get(), &InputHandler::OnPress, pointer);
}

void Input::Move(Finger& finger) {
  const Pointer& pointer = finger.pointer;
  if (finger.spent && finger.down) return;
  if (finger.down) {
    const float threshold = kDragThreshold * The<Screen>().PixelsPerUnit();
    // At 2 pixels per unit the threshold is 20 pixels. Once passed it stays passed, though the
    // finger comes back.
    finger.strayed |= glm::distance(pointer.position, pointer.pressPosition) > threshold;
    if (!finger.strayed) return;
    // While nobody takes the drag, it is offered again at each move.
    if (!finger.dragging) OfferDrag(finger);
    if (finger.dragging) return Tell(finger.dragged.get(), &InputHandler::OnDrag, pointer);
  }
  Hover(finger, TopAt(pointer.position));
}

void Input::OfferDrag(Finger& finger) {
  Object* taker = finger.pressed.get();
  while (taker && !Ask(taker, &InputHandler::TakesDrag, finger.pointer)) taker = taker->parent();
  if (!taker) return;
  for (const Finger& other : fingers_) {
    if (other.dragging && other.dragged.get() == taker) return;
  }
  finger.dragging = true;
  finger.dragged = taker;
  // The first step covers the threshold too, so that what is dragged stays under the finger.
  finger.pointer.delta = finger.pointer.position - finger.pointer.pressPosition;
  // When a parent takes the drag, the pressed object is told that the pointer has left it.
  if (taker != finger.pressed.get()) Hover(finger, nullptr);
  Tell(finger.dragged.get(), &InputHandler::OnDragBegin, finger.pointer);
}

void Input::Release(Finger& finger, bool mayClick) {
  if (!finger.down) return;
  if (finger.spent) {
    // `spent` stays set until the next press, so that pollers and the touch list pass over this
    // lift as well.
    finger.down = false;
    finger.lifted = true;
    return;
  }
  const Pointer& pointer = finger.pointer;
  const Ref<Object> pressed = std::exchange(finger.pressed, nullptr);
  const bool dragged = std::exchange(finger.dragging, false);
  // A pressed button shrinks, so a finger that stayed put counts as over it wherever the edge went.
  const bool clicks = mayClick && !dragged && (!finger.strayed || TopAt(pointer.position) == pressed.get());
  finger.down = false;
  finger.lifted = true;

  if (dragged) Tell(finger.dragged.get(), &InputHandler::OnDragEnd, pointer);
  if (finger.heard) Tell(pressed.get(), &InputHandler::OnRelease, pointer);
  if (finger.heard && clicks && AcceptsTaps(pressed.get()))
    Tell(pressed.get(), &InputHandler::OnClick, pointer);
  // After a normal release the first finger, which is also the mouse, goes on hovering. The others
  // are nowhere once lifted, and a cancel ends the hovering for all.
  if (pointer.finger != 0 || !mayClick) Hover(finger, nullptr);
}

void Input::Hover(Finger& finger, Object* object) {
  if (finger.hovered.get() == object) return;
  const Ref<Object> left = std::exchange(finger.hovered, object);
  Tell(left.get(), &InputHandler::OnExit, finger.pointer);
  // Read from `finger.hovered` again, as an `OnExit` handler may have changed what is hovered.
  Tell(finger.hovered.get(), &InputHandler::OnEnter, finger.pointer);
}

}  // namespace hall
