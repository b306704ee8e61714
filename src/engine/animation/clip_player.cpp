#include "engine/animation/clip_player.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/animation/bound_clip.h"
#include "engine/animation/clip.h"
#include "engine/base/log.h"
#include "engine/base/prefetch.h"
#include "engine/base/type.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace hall {
namespace {

// Frame times are rounded, and their sum must still reach the end on time.
constexpr float kTimeSlack = 1e-5f;
// A very short loop, or a very long frame, skips passes beyond these.
constexpr int kMaxPassesPerFrame = 8;
// A step asks for the first lines of so many tracks, and for so much of what each reaches.
constexpr uint32_t kTracksAsked = 4;
constexpr size_t kReachBytes = 16;

}  // namespace

void ClipPlayer::Play(const std::string& name) { CrossFade(name, 0); }

void ClipPlayer::PlayTimes(const std::string& name, int passes) {
  queue_.clear();
  Start({name, passes});
}

void ClipPlayer::CrossFade(const std::string& name, float seconds) {
  const Clip* clip = Find(name);
  queue_.clear();
  Start({name, clip && clip->loop ? 0 : 1, seconds});
}

void ClipPlayer::Queue(const std::string& name, bool loop) {
  Request request{name, loop ? 0 : 1};
  if (!playing_) return Start(std::move(request));
  queue_.push_back(std::move(request));
}

void ClipPlayer::Stop() {
  ++run_;
  playing_ = false;
  queue_.clear();
}

void ClipPlayer::Seek(float seconds) {
  if (!active_) return;
  ++run_;
  time_ = std::clamp(seconds, 0.0f, length_);
  Show();
}

float ClipPlayer::Length(const std::string& name) const {
  const Clip* clip = Find(name);
  return clip ? clip->Length() : 0;
}

std::vector<std::string> ClipPlayer::ClipNames() const {
  std::vector<std::string> names;
  for (const auto& [name, clip] : clips) names.push_back(name);
  return names;
}

const std::string& ClipPlayer::Resolve(const std::string& name) const {
  if (!name.empty()) return name;
  return defaultClip.empty() && clips.size() == 1 ? clips.begin()->first : defaultClip;
}

const Clip* ClipPlayer::Find(const std::string& name) const {
  const auto found = clips.find(Resolve(name));
  return found == clips.end() ? nullptr : found->second.get();
}

void ClipPlayer::Start(Request request) {
  if (!HasClip(request.name)) return ReportFault("{} has no clip \"{}\"", object().Path(), request.name);
  current_ = Resolve(request.name);
  std::shared_ptr<BoundClip>& bound = bound_[current_];
  if (!bound || &bound->clip() != clips[current_].get()) {
    if (bound) {
      replaced_.push_back(std::move(bound));
      hasReplaced_ = true;
    }
    bound = std::make_shared<BoundClip>(clips[current_], object());
  }

  Wake();
  ++run_;
  playing_ = true;
  passes_ = request.passes;
  passesDone_ = 0;
  time_ = fadeTime_ = 0;
  fadeLength_ = request.fade;
  const std::shared_ptr<BoundClip> previous = std::exchange(active_, bound);
  const std::span<BoundTrack> tracks = active_->tracks();
  tracks_ = tracks.data();
  trackCount_ = static_cast<uint32_t>(tracks.size());
  length_ = active_->length();
  hasMarks_ = active_->HasMarks();
  active_->Begin(previous.get(), object());
  Show();
  // Of whichever clip shows now, should a listener have started another.
  NoteReaches();
}

void ClipPlayer::OnEnable() {
  if (playOnEnable && !playing_ && HasClip({})) Play();
}

void ClipPlayer::OnDisable() {
  if (playOnEnable) Stop();
}

void ClipPlayer::OnUpdate() {
  if (hasReplaced_) {
    replaced_.clear();
    hasReplaced_ = false;
  }
  if (playing_ && speed > 0) Advance(Time::Delta() * speed);
  // A clip that has ended holds its last keys, and nothing moves until another begins.
  if (!playing_ && !mayTurn_ && !hasReplaced_) Rest();
}

// The first line of each of the first few tracks, which holds all that a blended frame mostly reads of them,
// and what those reach beyond them, which cannot wait for them.
void ClipPlayer::AskAhead() const {
  if (!playing_) return;
  for (uint32_t track = 0; track < std::min<uint32_t>(trackCount_, kTracksAsked); ++track)
    Prefetch(&tracks_[track]);
  for (const void* reach : reaches_) {
    if (reach) Prefetch(reach, kReachBytes);
  }
}

// Of the first tracks, each target's life and place, those that lie in lines already noted left out; and
// whether a step reads where its own object lies, as one that moves the object does (a fish's clip moves
// only what lies below it).
void ClipPlayer::NoteReaches() {
  StepReadsPlace(std::ranges::any_of(std::span(tracks_, trackCount_), &BoundTrack::ReachesRoot));
  reaches_ = {};
  size_t noted = 0;
  const auto lines = [](const void* memory) {
    const auto first = reinterpret_cast<uintptr_t>(memory) / 64;
    return std::pair(first, (reinterpret_cast<uintptr_t>(memory) + kReachBytes - 1) / 64);
  };
  const auto note = [&](const void* memory) {
    if (!memory || noted == kReaches) return;
    const auto [first, last] = lines(memory);
    for (size_t i = 0; i < noted; ++i) {
      const auto [from, to] = lines(reaches_[i]);
      if (from <= first && last <= to) return;
    }
    reaches_[noted++] = memory;
  };
  for (uint32_t track = 0; track < std::min<uint32_t>(trackCount_, kTracksAsked); ++track) {
    note(tracks_[track].TargetLife());
    note(tracks_[track].TargetPlace(object()));
  }
}

void ClipPlayer::Advance(float seconds) {
  const unsigned run = run_;
  const float length = length_;
  fadeTime_ += seconds;
  for (int pass = 0; pass < kMaxPassesPerFrame; ++pass) {
    const float from = time_;
    const bool ends = from + seconds + kTimeSlack >= length;
    time_ = ends ? length : from + seconds;
    seconds -= time_ - from;
    Show();
    if (run == run_ && hasMarks_) ReportMarks(from, time_, ends);
    if (run != run_ || !ends) return;
    EndPass();
    if (run != run_ || length <= 0) return;
    seconds = std::max(seconds, 0.0f);
  }
}

void ClipPlayer::ReportMarks(float from, float to, bool toTheEnd) {
  // A listener may start another clip, and the one playing lasts while it is in `bound_` or `replaced_`.
  const BoundClip& playing = *active_;
  const unsigned run = run_;
  for (const ClipMark& mark : playing.clip().marks) {
    if (run == run_ && mark.time >= from && (toTheEnd || mark.time < to)) onMark.Emit(mark.name);
  }
}

void ClipPlayer::EndPass() {
  const std::string name = current_;
  ++passesDone_;
  if (passes_ > 0 ? passesDone_ < passes_ : queue_.empty()) {
    time_ = 0;
    return onLoop.Emit(name);
  }
  fadeTime_ = fadeLength_;
  Show();
  ++run_;
  playing_ = false;
  if (!queue_.empty()) {
    Request next = std::move(queue_.front());
    queue_.erase(queue_.begin());
    Start(std::move(next));
  }
  onFinish.Emit(name);
}

void ClipPlayer::Show() {
  // A track that activates an object may make its components start another clip here, and the one shown
  // lasts as in ReportMarks.
  BoundClip::Show({tracks_, trackCount_}, time_, fadeTime_ < fadeLength_ ? fadeTime_ / fadeLength_ : 1,
                  object());
}

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
  type.Field("clips", &ClipPlayer::clips);
  type.Field("defaultClip", &ClipPlayer::defaultClip);
  type.Field("playOnEnable", &ClipPlayer::playOnEnable);
  type.Field("speed", &ClipPlayer::speed);
  type.Field("onFinish", &ClipPlayer::onFinish);
  type.Field("onLoop", &ClipPlayer::onLoop);
  type.Field("onMark", &ClipPlayer::onMark);
  type.Method("Play", &ClipPlayer::Play);
  type.Method("PlayOnce", &ClipPlayer::PlayOnce);
  type.Method("PlayLoop", &ClipPlayer::PlayLoop);
  type.Method("PlayTimes", &ClipPlayer::PlayTimes);
  type.Method("CrossFade", &ClipPlayer::CrossFade);
  type.Method("Queue", &ClipPlayer::Queue);
  type.Method("Stop", &ClipPlayer::Stop);
  type.Method("Seek", &ClipPlayer::Seek);
  type.Method("IsPlaying", &ClipPlayer::IsPlaying);
  type.Method("HasClip", &ClipPlayer::HasClip);
  type.Method("Length", &ClipPlayer::Length);
}

}  // namespace hall
