/*
 * Counts a fractional position in frames and changes the picture when its whole part reaches
 * another frame. Play rewinds and collects the sprite names afresh, and FrameCount relies on those
 * names when no pictures are given. At the end playing_ is cleared before finished is emitted, so
 * a handler may call Play again.
 */
#include "engine/widgets/flip_book.h"

#include <algorithm>
#include <cmath>

#include "engine/base/type.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/widgets/sprite.h"

namespace hall {

void FlipBook::Play() {
  FindNames();
  position_ = 0;
  playing_ = true;
  if (FrameCount() > 0) Show(0);
}

void FlipBook::OnEnable() {
  if (playOnEnable) Play();
}

void FlipBook::OnUpdate() {
  const int count = FrameCount();
  if (!playing_ || count == 0) return;
  // A negative rate counts as zero, so the book never runs backwards.
  position_ += Time::Delta() * std::max(framesPerSecond, 0.0f);
  // With 4 frames, 4.5 wraps to 0.5, so a looping book never reaches the end below.
  if (loop) position_ = std::fmod(position_, static_cast<float>(count));
  const int due = static_cast<int>(position_);
  // A long update may pass the end, so the last frame is the limit. The book ends only when the
  // position reaches the count, which gives the last frame its full time.
  if (const int shown = std::min(due, count - 1); shown != frame_) Show(shown);
  if (due < count) return;
  playing_ = false;
  finished.Emit();
}

void FlipBook::FindNames() {
  names_.clear();
  const Sprite* sprite = object().GetComponent<Sprite>();
  if (!sprite || !frames.empty()) return;
  const auto name = [this](int number) { return prefix + std::to_string(number); };
  // The first gap ends the list: names numbered 1, 2 and 4 give two frames.
  for (int number = sprite->HasSpriteName(name(0)) ? 0 : 1; sprite->HasSpriteName(name(number)); ++number) {
    names_.push_back(name(number));
  }
}

void FlipBook::Show(int frame) {
  frame_ = frame;
  const auto index = static_cast<size_t>(frame);
  if (Sprite* sprite = object().GetComponent<Sprite>()) {
    frames.empty() ? sprite->SetSpriteName(names_[index]) : sprite->SetPicture(frames[index]);
    if (nativeSize) sprite->SetNativeSize();
  } else if (Drawable* drawable = object().GetComponent<Drawable>(); drawable && !frames.empty()) {
    drawable->material().picture = frames[index];
  }
}

void FlipBook::Describe(Type<FlipBook>& type) {
  type.Field("frames", &FlipBook::frames).Field("prefix", &FlipBook::prefix);
  type.Field("framesPerSecond", &FlipBook::framesPerSecond).Field("loop", &FlipBook::loop);
  type.Field("playOnEnable", &FlipBook::playOnEnable).Field("nativeSize", &FlipBook::nativeSize);
  type.Field("finished", &FlipBook::finished);
  type.Method("Play", &FlipBook::Play).Method("Pause", &FlipBook::Pause);
  type.Method("Resume", &FlipBook::Resume).Method("IsPlaying", &FlipBook::IsPlaying);
}

}  // namespace hall
