/*
 * Plays a clip through a Voice while keeping its own clock. Play, Pause and Stop move between
 * three states, and OnUpdate adds up frame time and ends or wraps the clip by that count, without
 * asking the device. Stop is the common way back to the start, used by a new clip, a fresh Play
 * and the end of the clip.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound.h"
#include "engine/base/type.h"

namespace hall {

void AudioSource::SetClip(std::shared_ptr<const Sound> clip) {
  if (clip != clip_) Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  // NaN fails the comparison and so becomes 0.
  volume_ = volume > 0 ? std::min(volume, 1.0f) : 0;
  voice_.SetVolume(HeardVolume());
}

void AudioSource::SetMute(bool mute) {
  // volume_ is left alone, so unmuting brings it back.
  mute_ = mute;
  voice_.SetVolume(HeardVolume());
}

void AudioSource::Play() {
  if (!clip_ || !IsRunning()) return;
  // Resuming keeps time_ and looping_, so a change of loop waits for a fresh start.
  if (state_ == State::Paused) {
    voice_.SetPaused(false);
  } else {
    Stop();
    looping_ = loop;
    voice_ = The<Speaker>().Play(clip_, HeardVolume(), loop);
  }
  state_ = State::Playing;
  startFrame_ = Time::Frame();
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  state_ = State::Paused;
  voice_.SetPaused(true);
}

void AudioSource::Stop() {
  voice_ = {};
  state_ = State::Stopped;
  time_ = 0;
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnUpdate() {
  // The length of the frame in which it starts had passed before that.
  if (!IsPlaying() || Time::Frame() == startFrame_) return;
  time_ += Time::RealDelta();
  if (time_ < clip_->Length()) return;
  // A zero length would make fmod give NaN, so such a clip stops even when looping.
  if (looping_ && clip_->Length() > 0) {
    // Keeps the overshoot: 2.5 s into a 2 s clip becomes 0.5.
    time_ = std::fmod(time_, clip_->Length());
  } else {
    // The device runs a little behind the clock, so the tail is left to ring out.
    if (!looping_) voice_.Release();
    Stop();
  }
}

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Property("clip", &AudioSource::clip, &AudioSource::SetClip)
      .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
      .Property("mute", &AudioSource::mute, &AudioSource::SetMute)
      .Field("loop", &AudioSource::loop)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Computed("isPlaying", &AudioSource::IsPlaying)
      .Computed("time", &AudioSource::time)
      .Method("Play", &AudioSource::Play)
      .Method("Pause", &AudioSource::Pause)
      .Method("Stop", &AudioSource::Stop);
}

void RegisterAudio(Types& types) {
  types.Add<AudioSource>();
  types.Declare<Sound>().Computed("length", &Sound::Length);
}

}  // namespace hall
