// Sprites that step through the pictures of their atlas. They count frames, not seconds. An atlas is the
// address prefix of its pictures, such as "commonres:".
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/sprite.h"

namespace hall {

// An emote that one player throws at another. Its pictures are the prefix followed by 1, 2…
struct EmoteInfo {
  std::string_view prefix;
  int pictures;
  int waitFrames;
  int size;
  std::string_view sound;
};

// By the number that travels in a room message.
inline constexpr std::array<EmoteInfo, 3> kEmotes = {
    {{"zhadan", 15, 4, 128, "boom"}, {"ganbei", 10, 4, 256, "pijiu"}, {"songhua", 12, 4, 256, "rose"}}};

class FrameSprite : public Component {
 public:
  Ref<Sprite> sprite;  // When none is set, the one on the object.

  bool isCanPlay() const { return playing_; }
  void Stop() { playing_ = false; }

  static void Describe(Type<FrameSprite>& type);

 protected:
  // How many frames pass between two steps.
  virtual int WaitFrames() const = 0;
  virtual void Step() = 0;

  // False without a sprite that has an atlas.
  bool FindSprite();
  void OnUpdate() override;

  bool playing_ = false;
  int currentSpriteIndex_ = 0;

 private:
  int currentFrameIndex_ = 0;
};

// Plays an emote once, and stays on its last picture. `kit.Emote` makes one.
class LoopUISprite : public FrameSprite {
 public:
  int index = 0;  // in kEmotes

  void setAtlas(const std::string& atlas);
  void dispose();
  void setSize(int width, int height);
  // At the picture's own size.
  void setSpriteName(const std::string& name);
  // A still picture.
  void setPreview(const std::string& name);
  void play();

  static void Describe(Type<LoopUISprite>& type);

 protected:
  int WaitFrames() const override;
  void Step() override;
};

// Loops through every picture of the atlas. `kit.AtlasLoop` makes one.
class DropLoopUISprite : public FrameSprite {
 public:
  int playFrame = 8;
  bool isAutoPlay = false;

  void Play() { playing_ = true; }

  static void Describe(Type<DropLoopUISprite>& type);

 protected:
  void OnStart() override;
  int WaitFrames() const override { return playFrame; }
  void Step() override;

 private:
  std::vector<std::string> names_;
};

// Shows `IconName` followed by 1 to `Counts`, again and again. `kit.Flicker` makes one.
class FlickerSprite : public FrameSprite {
 public:
  int Frame = 4;
  int Counts = 6;
  std::string IconName = "effects_icon_";
  bool loop = true;
  Owned<void()> OverFunc;  // After every cycle, when `loop` is off.

  void play();
  void Hide();

  static void Describe(Type<FlickerSprite>& type);

 protected:
  int WaitFrames() const override { return Frame; }
  void Step() override;
};

}  // namespace hall
