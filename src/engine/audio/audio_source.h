// Plays one sound at a time. Whether it is playing follows the frame clock, so it behaves the same with or
// without a sound device. Disabling it, or deactivating its object, stops it.
#pragma once

#include <memory>

#include "engine/audio/speaker.h"
#include "engine/scene/component.h"

namespace hall {

class AudioSource : public Component {
 public:
  const std::shared_ptr<const Sound>& clip() const { return clip_; }
  // Another clip stops what is playing.
  void SetClip(std::shared_ptr<const Sound> clip);

  float volume() const { return volume_; }
  void SetVolume(float volume);  // Kept within 0 to 1.
  bool mute() const { return mute_; }
  void SetMute(bool mute);

  // From the beginning, or from where it was paused. Nothing happens without a clip, or while disabled.
  void Play();
  void Pause();
  void Stop();

  bool IsPlaying() const { return state_ == State::Playing; }
  float time() const { return time_; }  // Seconds into the clip.

  bool loop = false;  // Counts from the next Play.
  bool playOnEnable = false;

  static void Describe(Type<AudioSource>& type);

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { Stop(); }

 private:
  enum class State { Stopped, Playing, Paused };

  float HeardVolume() const { return mute_ ? 0 : volume_; }

  std::shared_ptr<const Sound> clip_;
  Voice voice_;
  State state_ = State::Stopped;
  float volume_ = 1;
  float time_ = 0;
  int64_t startFrame_ = 0;
  bool mute_ = false;
  bool looping_ = false;
};

void RegisterAudio(Types& types);

}  // namespace hall
