/*
 * Dresses one chip and runs its flights by setting up three shared tweens for position, alpha and
 * scale. The flights go through Fly, which replaces the callback of the one before, and each tween
 * start goes through Play. Because the tweens are reused, a method sets whatever an earlier effect
 * may have left behind. The two versions of PlayFlyToDesk2 serve a pooled chip, which is given
 * back on landing, and a chip that stays.
 */
#include "ui/chips/stack_chip_item.h"

#include "core/services/audio_manager.h"
#include "engine/base/type.h"
#include "resources/tables/room_rows.pb.h"
#include "ui/effects/ui_fx.h"

namespace hall {
namespace {

constexpr float kLateInFlight = 0.4f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kPulseSeconds = 0.3f, kPulseScale = 1.2f;

template <class Tween, class T>
void Play(Tween& tween, T from, T to, float delay) {
  // The ends and the delay must be in place before Restart, which begins the run that uses them.
  // The duration isn't touched here.
  tween.from = from;
  tween.to = to;
  tween.delay = delay;
  tween.Restart();
}

}  // namespace

void StackChipItem::SetChipInfo(const rows::ChipsInfo& row) {
  price_ = row.iprice();
  audioname_ = row.szaudio();
  chipIcon->SetPicture(ChipRows::PictureOf(row));
  // This follows SetPicture because the native size is that of the picture.
  chipIcon->SetNativeSize();
}

void StackChipItem::HideItem() {
  // Were the tween left enabled, the old flight could go on once ShowItem activates the object
  // again.
  twepos->SetEnabled(false);
  object().SetActive(false);
}

void StackChipItem::PlayFlyToDesk2(Vec3 start, Vec3 end, const rows::ChipsInfo& row, float delay,
                                   Callback completion) {
  SetChipInfo(row);
  ShowItem();
  PlayTwnScal(delay);
  PlayTweAlpha(delay);
  // The sound's name is read when the delay is over, so SetChipInfo has to have run by then.
  CallLater("DelayPlayAudio", delay, [this] { DelayPlayAudio(); });
  Fly(start, end, delay, [this, completion = std::move(completion)] {
    // The chip is back in the pool before the completion runs, so the completion must not rely on
    // it.
    AGameFxMgr::Despawn(&object());
    completion();
  });
}

void StackChipItem::PlayFlyToDesk2(float delay, int index) {
  ShowItem();
  MakeOpaque();
  // Index 2 lands 18 above EndPos. The flight keeps the delay already on its tween, and the null
  // callback drops the one from an earlier flight.
  Fly(StartPos, EndPos + Vec3(0, kThickness * static_cast<float>(index), 0), twepos->delay, nullptr);
  PlayTwnScal1(delay);
}

void StackChipItem::PlayFlyToPos(float delay, Vec3 destination, Callback completion) {
  MakeOpaque();
  Fly(object().localPosition(), destination, delay, std::move(completion));
}

void StackChipItem::PlayTweAlpha(float delay) { Play(*twnalp, 1.0f, 0.0f, delay + kLateInFlight); }

void StackChipItem::PlayTenAlpha2(float delay) { Play(*twnalp, 0.0f, 1.0f, delay); }

void StackChipItem::PlayTwnScal(float delay) {
  // Both scale effects share this tween, so each sets the style and the duration anew; otherwise a
  // shrink after a pulse would swing back and forth.
  twnsca->style = TweenComponent::Style::Once;
  twnsca->duration = kShrinkSeconds;
  Play(*twnsca, Vec3(1), Vec3(kStackedScale), delay);
}

void StackChipItem::PlayTwnScal1(float delay) {
  twnsca->style = TweenComponent::Style::PingPong;
  twnsca->duration = kPulseSeconds;
  Play(*twnsca, Vec3(1), Vec3(kPulseScale), delay + kLateInFlight);
}

void StackChipItem::DelayPlayAudio() const {
  if (!audioname_.empty()) AudioManager::Ins().play(audioname_);
}

void StackChipItem::Fly(Vec3 from, Vec3 to, float delay, Action landed) {
  twepos->SetOnFinished(*this, std::move(landed));
  Play(*twepos, from, to, delay);
}

void StackChipItem::MakeOpaque() {
  // A fade-in leaves `from` at 0, and resetting to that would make the chip invisible. Disabling
  // the tween afterwards keeps a pending fade from going on.
  twnalp->from = 1;
  twnalp->ResetToBeginning();
  twnalp->SetEnabled(false);
}

void StackChipItem::Describe(Type<StackChipItem>& type) {
  using Self = StackChipItem;
  type.Field("chipIcon", &Self::chipIcon).Field("twepos", &Self::twepos).Field("twnalp", &Self::twnalp);
  type.Field("twnsca", &Self::twnsca).Field("StartPos", &Self::StartPos).Field("EndPos", &Self::EndPos);
  type.Method("SetChipInfo", &Self::SetChipInfo).Method("ShowItem", &Self::ShowItem);
  type.Method("HideItem", &Self::HideItem).Method("DelayPlayAudio", &Self::DelayPlayAudio);
  type.Method("PlayFlyToDesk2", [](Self& self, const Value& first, const Value& second, const Value& row,
                                   float delay, Action landed) {
    // Scripts have one name for both overloads, so the type of the first argument decides: a
    // number means delay and index, and the remaining arguments are ignored.
    if (first.IsNumber()) return self.PlayFlyToDesk2(first.As<float>(), second.As<int>());
    self.PlayFlyToDesk2(first.As<Vec3>(), second.As<Vec3>(), row.As<rows::ChipsInfo>(), delay,
                        {self, std::move(landed)});
  });
  type.Method("PlayFlyToPos", [](Self& self, float delay, Vec3 destination, Action landed) {
    self.PlayFlyToPos(delay, destination, {self, std::move(landed)});
  });
  type.Method("PlayTweAlpha", &Self::PlayTweAlpha).Method("PlayTenAlpha2", &Self::PlayTenAlpha2);
  type.Method("PlayTwnScal", &Self::PlayTwnScal).Method("PlayTwnScal1", &Self::PlayTwnScal1);
}

}  // namespace hall
