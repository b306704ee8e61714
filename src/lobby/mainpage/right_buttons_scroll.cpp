/*
 * Folds a column of buttons onto one point and spreads it out again. OnStart records where the
 * buttons stand, and infoHandle flips the state and sends each button's tween to the gathering
 * point or back to its recorded place.
 */
#include "lobby/mainpage/right_buttons_scroll.h"

#include "core/base/offer.h"
#include "engine/animation/tween_components.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/sprite.h"

namespace hall {
namespace {

constexpr float kGatherAboveToggle = 200;

}  // namespace

void RightButtonsScroll::OnStart() {
  // Home places are read once, before the first fold, and share their index with tweenPostion_.
  for (const auto& tween : tweenPostion_) btnPostion_.emplace_back(Vec2(tween->object().localPosition()), 0);
  targetPositon_ = {Vec2(scrollBtn_->localPosition()) + Vec2(0, kGatherAboveToggle), 0};
  OnTap(*this, scrollBtn_, [this] { infoHandle(); });
}

void RightButtonsScroll::infoHandle() {
  currentState_ = currentState_ == kAtHome ? kGathered : kAtHome;
  for (size_t i = 0; i < btnPostion_.size(); ++i) {
    PositionTween& tween = *tweenPostion_.at(i);
    // Starting from the present position lets a tap in mid-move turn the button round without a
    // jump.
    tween.from = tween.object().localPosition();
    tween.to = currentState_ == kGathered ? targetPositon_ : btnPostion_[i];
    tween.Restart();
  }
  scrollSprite_->SetSpriteName(currentState_ == kGathered ? "mainPage_settingON" : "mainPage_settingOFF");
}

void RightButtonsScroll::Describe(Type<RightButtonsScroll>& type) {
  using Self = RightButtonsScroll;
  type.Field("scrollSprite", &Self::scrollSprite_).Field("scrollBtn", &Self::scrollBtn_);
  type.Field("tweenPostion", &Self::tweenPostion_).Field("currentState", &Self::currentState_);
  type.METHOD(Self, infoHandle);
}

}  // namespace hall
