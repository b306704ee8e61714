// Keyframes for a tree of objects, as plain data that any number of players share. In content:
//
//   clip { length = 1.2, loop = true, tracks = {
//     { path = "Body/Tail", field = "rotation.z", values = {-15, 15, -15}, ease = "InOutSine" },
//     { path = "Glow", field = "alpha", times = {0, 0.2, 1.2}, values = {0, 1, 0} } } }
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/base/fwd.h"
#include "engine/base/value.h"
#include "engine/render/picture.h"

namespace hall {

struct TrackKeys;

struct ClipTrack {
  std::string path;  // From the player's object; empty for that object itself.
  // "position", "rotation" or "scale" (all local), "alpha", "color", "active", or a field that one of
  // the object's components declares. ".x", ".y" or ".z" after a vector's name moves only that axis.
  std::string field;
  std::string component;  // Only needed when several of the object's components have the field.

  // Numbers, vectors and colours are blended; anything else holds until the next key. One number
  // stands for all axes of a vector.
  std::vector<Value> values;
  // In place of `field` and `values`: what the object's drawable shows, one after the other.
  std::vector<PicturePtr> pictures;
  // One for each key, in seconds. Without them the keys are spread evenly over the clip.
  std::vector<float> times;

  Ease ease = Ease::Linear;
  std::vector<Ease> eases;  // For the first stretches between keys, where they differ from `ease`.
  bool relative = false;    // The values are added to what the field held when the clip began.

  // What the last player tied to this track worked out of its keys, which the next one takes in place of its
  // own when they are the same, as those of every player of a clip are, so that they stay in the cache. One
  // that works out other keys (of content changed since, or for a field that holds rather than blends)
  // puts them here instead. Players are tied on the main thread alone.
  mutable std::shared_ptr<const TrackKeys> workedKeys;

  static void Describe(Type<ClipTrack>& type);
};

// A named moment, which the player reports as it passes.
struct ClipMark {
  float time = 0;
  std::string name;

  static void Describe(Type<ClipMark>& type);
};

struct Clip {
  static constexpr std::string_view kAssetKind = "clip";
  static std::shared_ptr<const Clip> Load(std::string_view address);

  float length = 0;  // In seconds; without it, the clip ends with its last key or mark.
  bool loop = false;
  std::vector<ClipTrack> tracks;
  std::vector<ClipMark> marks;

  float Length() const;

  static void Describe(Type<Clip>& type);
};

using ClipPtr = std::shared_ptr<const Clip>;

}  // namespace hall
