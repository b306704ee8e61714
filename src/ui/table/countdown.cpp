/*
 * Runs a clock from its start to its end action. A start records the state, fades the object in
 * and shows the first second; each update then lowers the remaining time, redraws the ring and
 * calls ShowSecond when the shown number changes. At zero, or when a game asks for it,
 * ShutCountDown fades the object out, tells the derived class and runs the end action. The derived
 * clocks supply the digits' pictures and, for one of them, the effects, through the virtual hooks.
 */
#include "ui/table/countdown.h"

#include "engine/base/type.h"
#include "engine/scene/parts.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/table/ticks.h"

namespace hall {
namespace {

using Kind = Countdown::CountDownType;

constexpr float kFadeSeconds = 0.3f;
constexpr int kPublicEffect = 1001, kPersonalEffect = 1091;
constexpr Vec3 kPublicEffectPlace{-121.6f, -181.5f, 0};

// Where the tens and the units of two digits lie, and where a single digit does.
struct DigitPlaces {
  Vec2 tens, units, single;
};

// Needs the digits' pictures to be set already, because the native size is taken from them. From
// 10 on the units stand beside the tens; below 10 they move to the place of a single digit.
void PlaceDigits(const Countdown& clock, int seconds, const DigitPlaces& places) {
  clock.time_Shi->SetNativeSize();
  clock.time_Ge->SetNativeSize();
  clock.time_Shi->object().SetLocalXY(places.tens);
  clock.time_Ge->object().SetLocalXY(seconds >= 10 ? places.units : places.single);
}

// A hundredth of a second above a whole number still shows that number.
int ShownSecond(float remaining) { return WholeSeconds(remaining + 0.99f); }

// A bundle that has not been loaded leaves the template's picture.
void ShowIfLoaded(Sprite& sprite, PicturePtr picture) {
  if (picture) sprite.SetPicture(std::move(picture));
}

// The start method is a template argument, so one function serves both clocks. It ties the
// script's action to the clock, which turns it into a Callback.
template <class Clock, void (Clock::*start)(int, Countdown::Callback, Kind)>
void StartFromScript(Clock& clock, int seconds, Action ended, Kind kind) {
  (clock.*start)(seconds, {clock, std::move(ended)}, kind);
}

}  // namespace

void Countdown::StartCountDownByTime(int total, float remaining, Callback endAction, CountDownType kind) {
  Log::Debug("At {}: a countdown of {} s starts with {} s left", Time::Now(), total, remaining);
  // The kind comes first because ShowRing, OnStarted and ShowSecond branch on it.
  kind_ = kind;
  // A restart replaces the earlier end action without running it.
  endCallback_ = std::move(endAction);
  // Must be set before the object is activated: OnCreate may run on that activation, and hides the
  // object again unless the clock is running.
  CoutdownRunning = true;
  TotalTime = total;
  RemainderTime = remaining;
  CurrentRemainderSec = ShownSecond(remaining);
  ShowPart(framefx, false);
  object().SetActive(true);
  Fade(0, 1);
  ShowRing();
  OnStarted();
  // OnStarted may just have made this effect, so it is hidden only now. ShowSecond comes last and
  // brings it back when the countdown starts within the urgent seconds.
  ShowPart(presonalFx, false);
  ShowSecond();
}

void Countdown::ShutCountDown() {
  // OnUpdate comes here on every frame after zero while the clock fades out; this lets the end
  // action run once for each start.
  if (!CoutdownRunning) return;
  CoutdownRunning = false;
  Fade(1, 0).OnComplete([this] { object().SetActive(false); });
  OnStopped();
  if (endCallback_) Log::Debug("At {}: a countdown ends", Time::Now());
  // The action runs last, when the clock already counts as stopped and its effects are gone.
  endCallback_();
}

void Countdown::SetFillFrame(float rate) {
  if (filledFrame) filledFrame->SetFillAmount(rate);
}

// A clock that its template leaves inactive is created by its first start.
void Countdown::OnCreate() {
  if (!CoutdownRunning) object().SetActive(false);
}

// It also counts while it fades out.
void Countdown::OnUpdate() {
  RemainderTime -= Time::Delta();
  // Written as a negation so that a time that is not a number also ends the clock.
  if (!(RemainderTime > 0)) return ShutCountDown();
  ShowRing();
  const int second = ShownSecond(RemainderTime);
  // The exchange stores the new second and compares the old one, so texts and warnings come once
  // per second and not on every frame.
  if (std::exchange(CurrentRemainderSec, second) != second) ShowSecond();
}

void Countdown::ShowSecond() {
  const int second = CurrentRemainderSec;
  const bool urgent = second <= kUrgentSeconds;
  if (!IsPublic()) {
    if (timeshow) timeshow->SetText(std::to_string(second));
    // A clock stopped early keeps counting while it fades; without the second test it would bring
    // back the effect that OnStopped has hidden.
    if (urgent && CoutdownRunning) OnLastPersonalSeconds();
  } else if (second < 0 || second > kMostSeconds) {
    // Returns before the warning, so a number that two digits cannot show makes no sound and
    // leaves the old digits.
    return OnUnshowable();
  } else {
    if (time_Shi && time_Ge) ShowDigits(second);
    if (urgent) ShowPart(framefx, true);
  }
  PlayCountdownWarning(second);
}

void Countdown::ShowRing() {
  // With 6 of 15 seconds left the ring is filled to 0.4. A total of zero or less shows it full and
  // avoids the division.
  if (IsPublic()) SetFillFrame(TotalTime > 0 ? RemainderTime / static_cast<float>(TotalTime) : 1);
}

// The digits and the frames lie below the object, and fade with it.
Tween Countdown::Fade(float from, float to) {
  // Ends the fade under way, so that two tweens do not pull at the same alpha. The new one starts
  // at the given value, wherever the old one had got to.
  fade_.Kill();
  object().GetOrAddComponent<Widget>().SetAlpha(from);
  return fade_ = Tween::Fade(*this, object(), to, kFadeSeconds).Ease(Ease::Linear);
}

void Countdown::Describe(Type<Countdown>& type) {
  using Self = Countdown;
  type.Field("timeshow", &Self::timeshow).Field("time_Shi", &Self::time_Shi).Field("time_Ge", &Self::time_Ge);
  type.Field("framefx", &Self::framefx).Field("filledFrame", &Self::filledFrame);
  type.Field("presonalFx", &Self::presonalFx).Field("TotalTime", &Self::TotalTime);
  type.Field("RemainderTime", &Self::RemainderTime).Field("CurrentRemainderSec", &Self::CurrentRemainderSec);
  type.Field("CoutdownRunning", &Self::CoutdownRunning);
  type.Method("ShutCountDown", &Self::ShutCountDown).Method("SetFillFrame", &Self::SetFillFrame);
  type.Method("StartCountDownByTime", [](Self& self, int total, float remaining, Action ended, Kind kind) {
    self.StartCountDownByTime(total, remaining, {self, std::move(ended)}, kind);
  });
}

void CoutDown::StartCoundDown(int seconds, Callback endAction, CountDownType kind) {
  // The total and the remainder are equal, so the ring starts full.
  StartCountDownByTime(seconds, static_cast<float>(seconds), std::move(endAction), kind);
}

void CoutDown::OnStart() {
  if (!framefx) return;
  ShowIfLoaded(*framefx,
               SyncLoadManager::Ins().LoadImage("baccaratres", "image/baccarat/frame_countdown_3.png"));
}

void CoutDown::ShowDigits(int seconds) {
  // For 37 the names are "text_countdown_3" and "text_countdown_7".
  const auto digit = [](int value) { return "text_countdown_" + std::to_string(value); };
  time_Shi->SetSpriteName(seconds >= 10 ? digit(seconds / 10) : "");
  time_Ge->SetSpriteName(digit(seconds % 10));
  PlaceDigits(*this, seconds, {.tens = {-12, -12}, .units = {15, -12}, .single = {2, -12}});
}

void CoutDown::OnStarted() {
  // A restart without a stop would otherwise find the effect of the previous round still held.
  daojishiFX_.Cancel();
  if (!IsPublic()) {
    // The personal effect is made once and then only shown and hidden, while the public one is
    // played anew at each start.
    if (!presonalFx) presonalFx = AUIFxManager::PlayUIFx(kPersonalEffect, object());
  } else if (Object* effect = daojishiFX_.Play(kPublicEffect, object())) {
    effect->SetLocalPosition(kPublicEffectPlace);
  }
}

void CoutDown::OnStopped() {
  // Both effects are dealt with whatever the kind, since the clock may have served the other kind
  // before.
  daojishiFX_.Cancel();
  ShowPart(presonalFx, false);
}

void CoutDown::OnLastPersonalSeconds() { ShowPart(presonalFx, true); }

void CoutDown::OnUnshowable() { Log::Error("wrong time from server!"); }

void CoutDown::Describe(Type<CoutDown>& type) {
  type.Base<Countdown>().Method("StartCoundDown", &StartFromScript<CoutDown, &CoutDown::StartCoundDown>);
}

void UGUICountDown::StartCountDown(int seconds, Callback endAction, CountDownType kind) {
  StartCountDownByTime(seconds, static_cast<float>(seconds), std::move(endAction), kind);
}

void UGUICountDown::OnStart() {
  if (framefx) ShowIfLoaded(*framefx, SyncLoadManager::Ins().LoadSprite("publicres", "frame_countdown_3"));
}

void UGUICountDown::ShowDigits(int seconds) {
  const auto show = [](Sprite& sprite, const std::string& name) {
    sprite.SetPicture(SyncLoadManager::Ins().LoadSprite("publicres", name));
  };
  show(*time_Shi, seconds >= 10 ? std::to_string(seconds / 10) : "alp_00-1");
  show(*time_Ge, std::to_string(seconds % 10));
  PlaceDigits(*this, seconds, {.tens = {-12, 0}, .units = {14, 0}, .single = {0, 0}});
}

void UGUICountDown::Describe(Type<UGUICountDown>& type) {
  type.Base<Countdown>().Method("StartCountDown",
                                &StartFromScript<UGUICountDown, &UGUICountDown::StartCountDown>);
}

}  // namespace hall
