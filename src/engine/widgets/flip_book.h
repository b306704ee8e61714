// Shows pictures one after another on its object's sprite, or on any other drawable there.
#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace hall {

class FlipBook : public Component {
 public:
  // The frames are these pictures or, without any, the sprite names `prefix` + 0 or 1, 2, 3 and so on,
  // for as long as the sprite's atlas has them.
  std::vector<PicturePtr> frames;
  std::string prefix;
  float framesPerSecond = 12;
  bool loop = true;
  bool playOnEnable = true;
  bool nativeSize = false;  // the sprite takes each frame's size

  // After the last frame of a book that does not loop.
  Event<> finished;

  // From the first frame.
  void Play();
  void Pause() { playing_ = false; }
  void Resume() { playing_ = true; }
  bool IsPlaying() const { return playing_; }
  int frame() const { return frame_; }
  int FrameCount() const { return static_cast<int>(frames.empty() ? names_.size() : frames.size()); }

  static void Describe(Type<FlipBook>& type);

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void FindNames();
  void Show(int frame);

  std::vector<std::string> names_;
  float position_ = 0;  // in frames
  int frame_ = 0;
  bool playing_ = false;
};

}  // namespace hall
