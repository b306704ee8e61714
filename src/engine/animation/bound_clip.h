// A clip's tracks tied to the objects and fields of one tree. A clip player owns one for each clip
// that it has played.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/base/math.h"
#include "engine/base/packed_heap.h"
#include "engine/base/ref.h"
#include "engine/base/value.h"

namespace hall {

class Component;
class FieldInfo;
class Visual;
struct Channel;

// The way from one key to the next of a track that blends: from the time of the first to that of the second,
// by its ease, from the first's numbers by their change. It knows where it lies among the track's stretches
// and the second key's numbers, so that a frame goes on to the next stretch, back to the first or to the
// end of the track from here, without the rest of the keys.
struct TrackStretch {
  float start = 0, end = 0;
  Ease ease{};
  Vec4 from{0}, change{0};
  Vec4 to{0};
  uint32_t index = 0;  // among the track's stretches
  bool last = true;

  bool operator==(const TrackStretch&) const = default;
};

// A track's keys as its players' frames read them: a time for each, and of a track that blends, the numbers
// of each, the ease of each stretch between them and each stretch as a frame within it reads it.
struct TrackKeys {
  std::vector<float> times;
  std::vector<Vec4> numbers;
  std::vector<Ease> eases;
  std::vector<TrackStretch> stretches;

  bool operator==(const TrackKeys&) const = default;
};

// Each begins a line of memory: a frame reads the first of a track that blends and nothing after it, but
// where it moves on to another stretch, blends in or adds to what it found. `root` is always the object that
// it was tied to, its player's own, which lives as long as the player: a track that moves that object follows
// no reference to it, so that a frame never waits for its life.
class alignas(64) BoundTrack {
 public:
  // Throws when the track names something that is not there, or holds keys that do not fit.
  BoundTrack(const ClipTrack& track, float clipLength, Object& root);

  void NoteShown(Object& root);
  void NoteRest(Object& root);
  void Restore(Object& root);
  // `weight` below 1 blends in from what was noted as shown.
  void Show(float time, float weight, Object& root);
  // Whether what Show moves is still there.
  bool HasTarget() const;
  // What HasTarget reads beyond the track, for a player to ask for ahead of its step; null for none.
  const void* TargetLife() const;
  // What Show moves beyond the track, for the same: where the numbers of a transform, an alpha or a field
  // lie; null for anything else.
  const void* TargetPlace(Object& root) const;
  // Whether Show reads or moves anything of `root` itself, rather than of another object or a component.
  bool ReachesRoot() const { return OnRoot() && !hasField_; }

 private:
  void FindField(const std::string& name, Object& target);
  void ReadKeys(float clipLength);
  TrackKeys WorkOutKeys(float clipLength) const;
  bool OnRoot() const { return object_.LifeAddress() == nullptr; }
  Object& Target(Object& root) const { return OnRoot() ? root : *object_; }
  // A component is gone no later than its object.
  bool IsThere() const { return hasField_ ? owner_ != nullptr : OnRoot() || object_ != nullptr; }
  size_t KeyAt(float time) const;
  Vec4 NumbersAt(float time);
  Vec4 ReadNumbers(Object& root) const;
  // What the alpha channel moves, found once.
  Visual& AlphaTarget(Object& root) const;
  void WriteNumbers(Vec4 numbers, Object& root) const;
  Value ReadHeld(Object& root) const;
  void WriteHeld(const Value& value, Object& root) const;

  // What a blended frame reads fills the first line: whether the target is there, where its numbers go, and
  // the stretch between keys that it lay in last, whose keys are then not read again. The stretch is the
  // keys' own, shared with every other player of the clip, and so in the cache while any of them plays.
  Ref<Object> object_;  // empty for the root
  // The field's component, followed without the value; or the visual whose alpha the track moves, once found.
  mutable Ref<Component> owner_;
  const Channel* channel_ = nullptr;
  // The field's own numbers, for one made of floats; they live as long as its component.
  float* floats_ = nullptr;
  const TrackStretch* stretch_;  // the empty one of kNoStretch when none is known
  // The axes that the keys move; the others keep what they have.
  glm::bvec4 axes_{true};
  uint8_t floatCount_ = 0;
  bool hasField_ = false;
  bool blends_ = false;
  bool relative_ = false;

  mutable uint32_t lastKey_ = 0;  // that KeyAt found last
  const TrackKeys* keys_ = nullptr;
  Vec4 shown_{0};
  Vec4 rest_{0};

  const ClipTrack* track_;
  // With neither a channel nor a field, the track sets the pictures, or whether the object is active.
  const FieldInfo* field_ = nullptr;
  Value component_;

  std::shared_ptr<const TrackKeys> keysHeld_;  // what `keys_` points to
  Value restHeld_;
  std::optional<size_t> heldKey_;
};

// Tracks lie among the objects and components that they move, in the pages that the scene's frame reads
// anyway, each on lines of its own.
template <class T>
struct SceneLinesAllocator {
  using value_type = T;

  SceneLinesAllocator() = default;
  template <class U>
  explicit SceneLinesAllocator(const SceneLinesAllocator<U>&) {}

  T* allocate(size_t count) { return static_cast<T*>(PackedHeap::TakeLinesForScene(count * sizeof(T))); }
  void deallocate(T* memory, size_t count) noexcept {
    PackedHeap::GiveLinesForScene(memory, count * sizeof(T));
  }
  friend bool operator==(const SceneLinesAllocator&, const SceneLinesAllocator&) { return true; }
};

class BoundClip {
 public:
  // A track that cannot be tied is a fault, and is left out.
  BoundClip(ClipPtr clip, Object& root);

  const Clip& clip() const { return *clip_; }
  float length() const { return length_; }
  bool HasMarks() const { return hasMarks_; }

  // Takes over from the clip that played before, which may be this one or none. `root` is the object that
  // both were tied to.
  void Begin(BoundClip* previous, Object& root);
  // What a player keeps of the clip that it shows, so that a frame goes to them without this.
  std::span<BoundTrack> tracks() { return tracks_; }
  static void Show(std::span<BoundTrack> tracks, float time, float weight, Object& root);

 private:
  ClipPtr clip_;
  float length_;
  bool hasMarks_;
  std::vector<BoundTrack, SceneLinesAllocator<BoundTrack>> tracks_;
};

}  // namespace hall
