// The sound device. One instance, in the registry. It stays silent until it is opened, and on a machine
// without sound.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/ref.h"

struct Mix_Chunk;

namespace hall {

class Sound;
class Speaker;

// One sound being heard. Destroying the handle silences it; a handle without a channel ignores everything.
class Voice {
 public:
  Voice() = default;
  Voice(Voice&& other) noexcept;
  Voice& operator=(Voice&& other) noexcept;
  ~Voice();

  void SetVolume(float volume);
  void SetPaused(bool paused);

  // Gives up the handle and lets the sound ring out.
  void Release();

 private:
  friend class Speaker;

  Ref<Speaker> speaker_;
  int channel_ = 0;
};

class Speaker : public Tracked {
 public:
  ~Speaker() override;

  // False, with a log line, when there is no sound device.
  bool Open();

  // The voice is empty when the speaker is closed or every channel is taken.
  Voice Play(const std::shared_ptr<const Sound>& sound, float volume, bool loop);

 private:
  friend class Voice;

  struct Decoded {
    std::weak_ptr<const Sound> sound;
    std::shared_ptr<Mix_Chunk> samples;
  };
  struct Channel {
    bool held = false;
    std::shared_ptr<Mix_Chunk> samples;
  };

  std::shared_ptr<Mix_Chunk> SamplesOf(const std::shared_ptr<const Sound>& sound);

  std::vector<Channel> channels_;  // Empty while closed.
  std::vector<Decoded> decoded_;
};

}  // namespace hall
