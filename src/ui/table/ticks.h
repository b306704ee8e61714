// Phase badges: each shows the seconds left, rounded up, warns in the last five, and hides its object at 0.
// `kit.PhaseBadge`, `kit.TextTick` and `kit.DigitTick` make them.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/sprites/picture_widgets.h"

namespace hall {

// The last seconds of any countdown are urgent, and each of the last five has its sound.
inline constexpr int kUrgentSeconds = 3;
void PlayCountdownWarning(int seconds);
// Drops the fraction of any time that a server may send.
int WholeSeconds(float seconds);

class PhaseTick : public Component {
 public:
  float mtime() const { return mtime_; }

 protected:
  virtual void Show(int seconds) = 0;
  // At each new second of the urgent ones, before its sound.
  virtual void OnUrgent() {}
  // The sound of a new second; by default the shared warnings of the last five.
  virtual void Warn(int seconds) { PlayCountdownWarning(seconds); }

  void Begin(float seconds);
  // It hides itself in the next frame.
  void Close() { mtime_ = 0; }
  void OnUpdate() override;

 private:
  float mtime_ = 0;
  int lasts_ = 0;  // Outlives a countdown, so that restarting within a second does not sound it again.
};

// A number on a picture that names the phase.
class NiuniuTick : public PhaseTick {
 public:
  Ref<Label> txt_Tick;
  Ref<Sprite> img_bg;

  // The picture is from the current room's bundle; an empty path keeps the one shown.
  void setStateTime(const std::string& picturePath, float seconds);
  void closeTick() { Close(); }

  static void Describe(Type<NiuniuTick>& type);

 protected:
  void Show(int seconds) override;
};

// A number alone.
class UGUITick : public PhaseTick {
 public:
  Ref<Label> txt_Tick;

  void setStateTime(float seconds);
  void closeTick() { Close(); }

  // For a game's Register function: in rooms of that type the urgent seconds are red, and close the betting.
  static void CloseBettingIn(const std::string& roomType, Action closeBetting);

  static void Describe(Type<UGUITick>& type);

 protected:
  void Show(int seconds) override;
  void OnUrgent() override;

 private:
  std::optional<Color> initColor_;
};

// Always two digits, as the pictures "0_nor" to "9_nor" of a bundle.
class TextureTick : public PhaseTick {
 public:
  std::string assetBundleName;
  Ref<TextureSetNavieSize> tensDigit;
  Ref<TextureSetNavieSize> unitsDigit;

  void SetStateTime(float seconds) { Begin(seconds); }
  void CloseTick() { Close(); }

  static void Describe(Type<TextureTick>& type);

 protected:
  void Show(int seconds) override;
};

}  // namespace hall
