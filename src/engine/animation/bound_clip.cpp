#include "engine/animation/bound_clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/animation/channel.h"
#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/render/drawable.h"
#include "engine/scene/object.h"

namespace hall {
namespace {

bool Blends(std::string_view kind) {
  return kind == "float" || kind == "int" || kind == "vec2" || kind == "vec3" || kind == "color";
}

// A number, a list of numbers or a colour's text.
Vec4 ToNumbers(const Value& value) {
  if (value.IsNumber()) return Vec4(value.As<float>());
  if (value.IsText()) return ToVec4(value.As<Color>());
  Vec4 numbers{0, 0, 0, 1};
  const Value::List& items = value.AsList();
  for (int axis = 0; axis < std::min<int>(4, items.size()); ++axis) numbers[axis] = items[axis].As<float>();
  return numbers;
}

Value FromNumbers(Vec4 numbers, std::string_view kind) {
  if (kind == "float") return numbers.x;
  if (kind == "int") return std::lround(numbers.x);
  if (kind == "vec2") return Vec2(numbers);
  return kind == "vec3" ? Value(Vec3(numbers)) : Value(ToColor(numbers));
}

constexpr TrackStretch kNoStretch;

}  // namespace

BoundTrack::BoundTrack(const ClipTrack& track, float clipLength, Object& root)
    : stretch_(&kNoStretch), relative_(track.relative), track_(&track) {
  Object* const target = track.path.empty() ? &root : root.Find(track.path);
  if (!target) throw ValueError("there is no such object");
  if (target != &root) object_ = target;
  std::string name = track.field;
  if (name.size() > 2 && name[name.size() - 2] == '.') {
    axes_ = {name.back() == 'x', name.back() == 'y', name.back() == 'z', false};
    if (!glm::any(axes_)) throw ValueError("there is no such axis");
    name.resize(name.size() - 2);
  }
  if (track.pictures.empty() && name != "active") FindField(name, *target);
  ReadKeys(clipLength);
}

void BoundTrack::FindField(const std::string& name, Object& target) {
  if (track_->component.empty()) channel_ = Channel::Named(name);
  blends_ = channel_ != nullptr;
  if (channel_) return;
  for (Component* component : target.GetComponents<Component>()) {
    const TypeInfo* type = The<Types>().Find(typeid(*component));
    if (!type || (!track_->component.empty() && type->name != track_->component)) continue;
    field_ = type->FindField(name);
    if (!field_) continue;
    component_ = Value::OfReference(component);
    owner_ = component;
    hasField_ = true;
    blends_ = Blends(field_->kind);
    if (blends_) floats_ = field_->FloatsAt(component_);
    floatCount_ = field_->kind == "float" ? 1 : field_->kind == "vec2" ? 2 : field_->kind == "vec3" ? 3 : 4;
    return;
  }
  throw ValueError("no component has that field");
}

TrackKeys BoundTrack::WorkOutKeys(float clipLength) const {
  const size_t count = track_->pictures.empty() ? track_->values.size() : track_->pictures.size();
  TrackKeys keys{.times = track_->times};
  if (keys.times.empty()) {
    // The last of the held keys gets its share of the time too.
    const size_t stretches = std::max<size_t>(blends_ ? count - 1 : count, 1);
    for (size_t key = 0; key < count; ++key) keys.times.push_back(clipLength * key / stretches);
  }
  if (count == 0 || keys.times.size() != count || !std::ranges::is_sorted(keys.times)) {
    throw ValueError("it needs keys, each with a time, in order");
  }
  if (!blends_) return keys;
  for (const Value& value : track_->values) keys.numbers.push_back(ToNumbers(value));
  for (size_t key = 0; key + 1 < count; ++key) {
    keys.eases.push_back(key < track_->eases.size() ? track_->eases[key] : track_->ease);
    keys.stretches.push_back({.start = keys.times[key],
                              .end = keys.times[key + 1],
                              .ease = keys.eases.back(),
                              .from = keys.numbers[key],
                              .change = keys.numbers[key + 1] - keys.numbers[key],
                              .to = keys.numbers[key + 1],
                              .index = static_cast<uint32_t>(key),
                              .last = key + 2 == count});
  }
  return keys;
}

// The keys are worked out afresh for each player and compared, so that whatever changed the track since
// the last player was tied to it, this one never takes keys that are not its own.
void BoundTrack::ReadKeys(float clipLength) {
  TrackKeys keys = WorkOutKeys(clipLength);
  if (!track_->workedKeys || *track_->workedKeys != keys)
    track_->workedKeys = std::make_shared<const TrackKeys>(std::move(keys));
  keysHeld_ = track_->workedKeys;
  keys_ = keysHeld_.get();
  if (!blends_) return;
  // Pairs leave z alone: a flat thing keeps its depth and its thickness.
  const Value& first = track_->values.front();
  if (first.kind() == Value::Kind::List && first.AsList().size() == 2) axes_.z = false;
}

void BoundTrack::NoteShown(Object& root) {
  if (blends_ && IsThere()) shown_ = ReadNumbers(root);
}

void BoundTrack::NoteRest(Object& root) {
  heldKey_.reset();
  if (!IsThere()) return;
  if (blends_) {
    rest_ = ReadNumbers(root);
  } else {
    restHeld_ = ReadHeld(root);
  }
}

void BoundTrack::Restore(Object& root) {
  // Whether the player's own object is active is the business of the code that starts the next clip.
  if (!IsThere() || (OnRoot() && track_->field == "active")) return;
  blends_ ? WriteNumbers(rest_, root) : WriteHeld(restHeld_, root);
}

// A visual found on the object is gone no later than it, so that the alpha's target alone is looked at.
bool BoundTrack::HasTarget() const { return (channel_ == &Channel::kAlpha && owner_) || IsThere(); }

const void* BoundTrack::TargetLife() const {
  if (const void* visual = owner_.LifeAddress(); visual && channel_ == &Channel::kAlpha) return visual;
  return hasField_ ? owner_.LifeAddress() : object_.LifeAddress();
}

const void* BoundTrack::TargetPlace(Object& root) const {
  if (!blends_ || !IsThere()) return nullptr;
  if (floats_) return floats_;
  if (channel_ == &Channel::kAlpha) {
    const Component* visual = owner_.get();
    return visual ? static_cast<const Visual*>(visual)->AlphaPlace() : nullptr;
  }
  return channel_ && channel_->place ? channel_->place(Target(root)) : nullptr;
}

void BoundTrack::Show(float time, float weight, Object& root) {
  if (!HasTarget()) return;
  if (!blends_) {
    const size_t key = KeyAt(time);
    if (std::exchange(heldKey_, key) == key) return;
    return WriteHeld(track_->pictures.empty() ? track_->values[key] : Value(track_->pictures[key]), root);
  }
  Vec4 numbers = NumbersAt(time);
  if (relative_) numbers += rest_;
  for (int axis = 0; weight < 1 && axis < 4; ++axis) {
    const bool turns = channel_ == &Channel::kLocalRotation;
    numbers[axis] +=
        (turns ? DeltaAngle(numbers[axis], shown_[axis]) : shown_[axis] - numbers[axis]) * (1 - weight);
  }
  WriteNumbers(numbers, root);
}

// The last key at or before the time, or the first. A clip mostly plays on within the key it was at, so that
// one is tried before the search: it is the answer only if the next key is still to come.
size_t BoundTrack::KeyAt(float time) const {
  const std::vector<float>& times = keys_->times;
  const size_t last = lastKey_;
  if (last < times.size() && (last == 0 || times[last] <= time) &&
      (last + 1 == times.size() || time < times[last + 1])) {
    return last;
  }
  lastKey_ = std::max<ptrdiff_t>(std::ranges::upper_bound(times, time) - times.begin(), 1) - 1;
  return lastKey_;
}

// Within the stretch met last, its keys are not read again; nor are they as the time moves on to the next
// stretch, past the last key, or back into the first stretch as the clip begins again, each of which the
// stretch met last leads to.
Vec4 BoundTrack::NumbersAt(float time) {
  const auto along = [time](const TrackStretch& stretch) {
    return stretch.from +
           stretch.change * Eased(stretch.ease, (time - stretch.start) / (stretch.end - stretch.start));
  };
  const auto within = [time](const TrackStretch& stretch) {
    return stretch.start < time && time < stretch.end;
  };
  if (within(*stretch_)) return along(*stretch_);
  if (const TrackStretch* next = stretch_ + 1; !stretch_->last && within(*next)) {
    stretch_ = next;
    return along(*next);
  }
  if (stretch_->last && stretch_ != &kNoStretch && time >= stretch_->end) return stretch_->to;
  if (const TrackStretch* first = stretch_ - stretch_->index; within(*first)) {
    stretch_ = first;
    return along(*first);
  }
  const size_t key = KeyAt(time);
  const std::vector<float>& times = keys_->times;
  if (key + 1 == times.size() || time <= times[key]) return keys_->numbers[key];
  stretch_ = &keys_->stretches[key];
  return along(*stretch_);
}

// A field of floats is read and written as its value would be, as a number or a list, without the value.
Vec4 BoundTrack::ReadNumbers(Object& root) const {
  if (channel_ == &Channel::kAlpha) return Vec4(AlphaTarget(root).alpha());
  if (channel_) return channel_->read(Target(root));
  if (!floats_) return ToNumbers(field_->Get(component_));
  if (floatCount_ == 1) return Vec4(floats_[0]);
  Vec4 numbers{0, 0, 0, 1};
  for (int axis = 0; axis < floatCount_; ++axis) numbers[axis] = floats_[axis];
  return numbers;
}

void BoundTrack::WriteNumbers(Vec4 numbers, Object& root) const {
  if (!glm::all(axes_)) numbers = glm::mix(ReadNumbers(root), numbers, axes_);
  if (channel_ == &Channel::kAlpha) return AlphaTarget(root).SetAlpha(glm::clamp(numbers.x, 0.0f, 1.0f));
  if (channel_) return channel_->write(Target(root), numbers);
  if (!floats_) return field_->Set(component_, FromNumbers(numbers, field_->kind));
  for (int axis = 0; axis < floatCount_; ++axis) floats_[axis] = numbers[axis];
}

// Components are only ever added after the others, and never change objects, so the first visual stays the
// first while it lives. What the alpha's `owner_` holds is always that visual, which is reached without a
// read of its first line: a frame of a net's fade writes only the line of its alpha.
Visual& BoundTrack::AlphaTarget(Object& root) const {
  if (Component* known = owner_.get()) return *static_cast<Visual*>(known);
  Visual& found = Channel::AlphaOf(Target(root));
  owner_ = &found;
  return found;
}

Value BoundTrack::ReadHeld(Object& root) const {
  if (field_) return field_->Get(component_);
  Object& target = Target(root);
  if (track_->pictures.empty()) return target.activeSelf();
  const auto* drawable = target.GetComponent<Drawable>();
  return drawable ? Value(drawable->picture()) : Value();
}

void BoundTrack::WriteHeld(const Value& value, Object& root) const {
  if (field_) return field_->Set(component_, value);
  Object& target = Target(root);
  if (track_->pictures.empty())
    return target.SetActive(value.IsNumber() ? value.AsFloat() != 0 : value.AsBool());
  if (auto* drawable = target.GetComponent<Drawable>()) drawable->material().picture = value.As<PicturePtr>();
}

BoundClip::BoundClip(ClipPtr clip, Object& root)
    : clip_(std::move(clip)), length_(clip_->Length()), hasMarks_(!clip_->marks.empty()) {
  for (const ClipTrack& track : clip_->tracks) {
    try {
      tracks_.emplace_back(track, length_, root);
    } catch (const ValueError& error) {
      ReportFault("clip on {}: track \"{}\" {}: {}", root.Path(), track.path, track.field, error.what());
    }
  }
}

void BoundClip::Begin(BoundClip* previous, Object& root) {
  for (BoundTrack& track : tracks_) track.NoteShown(root);
  if (previous) {
    for (BoundTrack& track : previous->tracks_) track.Restore(root);
  }
  for (BoundTrack& track : tracks_) track.NoteRest(root);
}

// Whether each target is there is asked of a few tracks before any of them is shown, so that the waits for
// the memory that says so overlap; each asks again as it is shown, from the cache by then.
void BoundClip::Show(std::span<BoundTrack> tracks, float time, float weight, Object& root) {
  constexpr size_t kAtATime = 8;
  for (size_t first = 0; first < tracks.size(); first += kAtATime) {
    const std::span<BoundTrack> some = tracks.subspan(first, std::min(kAtATime, tracks.size() - first));
    std::array<bool, kAtATime> there;
    for (size_t i = 0; i < some.size(); ++i) there[i] = some[i].HasTarget();
    for (size_t i = 0; i < some.size(); ++i) {
      if (there[i]) some[i].Show(time, weight, root);
    }
  }
}

}  // namespace hall
