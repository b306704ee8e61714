// The clocks of the card tables: two digits in a ring that empties for the whole table, or a number for one
// seat's turn. They fade in and out, warn in the last five seconds, and call an action when they stop.
// `kit.TableClock` makes one.
#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/effects/ui_fx.h"

namespace hall {

class Countdown : public Component {
 public:
  enum class CountDownType { Public_countdown, Personal_countdown };
  using Callback = Owned<void()>;

  Ref<Label> timeshow;
  Ref<Sprite> time_Shi;  // tens
  Ref<Sprite> time_Ge;   // units
  Ref<Sprite> framefx;   // shown in the last three seconds
  Ref<Sprite> filledFrame;
  Ref<Object> presonalFx;

  int TotalTime = 0;
  float RemainderTime = 0;
  int CurrentRemainderSec = 0;
  bool CoutdownRunning = false;

  void StartCountDownByTime(int total, float remaining, Callback endAction, CountDownType kind);
  // Runs the end action, also when a game stops it early.
  void ShutCountDown();
  void SetFillFrame(float rate);

  static void Describe(Type<Countdown>& type);

 protected:
  static constexpr int kMostSeconds = 99;

  // From 0 to kMostSeconds.
  virtual void ShowDigits(int seconds) = 0;
  virtual void OnStarted() {}
  virtual void OnStopped() {}
  virtual void OnLastPersonalSeconds() {}
  virtual void OnUnshowable() {}

  bool IsPublic() const { return kind_ == CountDownType::Public_countdown; }
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void ShowSecond();
  void ShowRing();
  Tween Fade(float from, float to);

  Callback endCallback_;
  CountDownType kind_ = CountDownType::Public_countdown;
  Tween fade_;
};

// With effects around it.
class CoutDown : public Countdown {
 public:
  void StartCoundDown(int seconds, Callback endAction, CountDownType kind);

  static void Describe(Type<CoutDown>& type);

 protected:
  void OnStart() override;
  void ShowDigits(int seconds) override;
  void OnStarted() override;
  void OnStopped() override;
  void OnLastPersonalSeconds() override;
  void OnUnshowable() override;

 private:
  HeldEffect daojishiFX_;
};

// Without them.
class UGUICountDown : public Countdown {
 public:
  void StartCountDown(int seconds, Callback endAction, CountDownType kind);

  static void Describe(Type<UGUICountDown>& type);

 protected:
  void OnStart() override;
  void ShowDigits(int seconds) override;
};

}  // namespace hall
