/*
 * Works out how long a clip lasts, and names the fields of clips, tracks and marks for the type
 * system.
 */
#include "engine/animation/clip.h"

#include <algorithm>

#include "engine/base/type.h"

namespace hall {

// A length of 0 or less counts as none given. With keys up to 1.2 and a mark at 1.5, the result is
// 1.5; tracks without times add nothing.
float Clip::Length() const {
  if (length > 0) return length;
  float last = 0;
  for (const ClipTrack& track : tracks) {
    if (!track.times.empty()) last = std::max(last, track.times.back());
  }
  for (const ClipMark& mark : marks) last = std::max(last, mark.time);
  return last;
}

// `workedKeys` is left out, being worked out from the other fields when a player is tied.
void ClipTrack::Describe(Type<ClipTrack>& type) {
  type.Field("path", &ClipTrack::path);
  type.Field("field", &ClipTrack::field);
  type.Field("component", &ClipTrack::component);
  type.Field("values", &ClipTrack::values);
  type.Field("pictures", &ClipTrack::pictures);
  type.Field("times", &ClipTrack::times);
  type.Field("ease", &ClipTrack::ease);
  type.Field("eases", &ClipTrack::eases);
  type.Field("relative", &ClipTrack::relative);
}

void ClipMark::Describe(Type<ClipMark>& type) {
  type.Field("time", &ClipMark::time);
  type.Field("name", &ClipMark::name);
}

void Clip::Describe(Type<Clip>& type) {
  type.Field("length", &Clip::length);
  type.Field("loop", &Clip::loop);
  type.Field("tracks", &Clip::tracks);
  type.Field("marks", &Clip::marks);
}

}  // namespace hall
