#include "games/fishing/catchfish/buffs.h"

#include "core/base/global_variable.h"
#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/fishing/catchfish/game.h"
#include "games/fishing/common/view/plane.h"
#include "resources/tables/fishing_rows.pb.h"
#include "ui/labels/number_change.h"
#include "ui/language/lan_util.h"
#include "ui/language/localised.h"

namespace hall {
namespace {

constexpr int kSecondsLeftText = 70002;
constexpr float kRollSeconds = 1, kChipTipSeconds = 3.2f;
constexpr Vec3 kSquashed{1.8f, 0.5f, 0};
constexpr float kLeaveStepSeconds = 0.4f;
constexpr int64_t kLargestRolledAmount = 1'000'000'000'000;

}  // namespace

void RollUp(UINumberChange& number, int64_t amount, float seconds) {
  // The rolling number shows a thousandth of what it is given.
  const int64_t target =
      std::clamp<int64_t>(amount, 0, kLargestRolledAmount) * static_cast<int64_t>(GlobalVariable::ChipsScale);
  // In plain digits, as the same catch's tip and flying figure show it.
  number.SetValue(NumberType::VALUE, UINumberChange::kDigits, 0, target, 0);
  number.ChangeTo(target, seconds);
}

void CFHBuffSign::setTarget(SeaFish& fish) {
  const FishingSetup setup = CatchFishGame::Constants();
  fish_ = fish;
  buffData_ = setup.BuffRowOfType(fish.getTag());
  icon_->SetPicture(buffData_ ? setup.LoadPicture(buffData_->szsignpath()) : nullptr);
  icon_->SetNativeSize();
  OnLateUpdate();
}

void CFHBuffSign::OnLateUpdate() {
  if (fish_ && fish_->IsMoving()) object().SetLocalXY(ToWindow(fish_->position()));
}

void CFHBuffSign::OnDisable() {
  if (icon_) icon_->SetPicture(nullptr);
}

void CFHBuffTip::showBuff(int tag, int time, int64_t chips, Vec3 localPos) {
  const FishingSetup setup = CatchFishGame::Constants();
  if (const rows::BuffRow* buff = setup.BuffRowOfType(tag)) {
    picture_->SetPicture(setup.LoadPicture(buff->sztipimgpath()));
  }
  picture_->object().SetLocalPosition(localPos);
  picture_->object().SetUniformScale(1);
  chips_->object().SetActive(tag != FishTag::kTimedBuff);
  timeCount_->SetText("");
  if (tag == FishTag::kTimedBuff) return tickbuffTime(time);
  RollUp(*chips_, chips, kRollSeconds);
  Tween::After(*this, kChipTipSeconds, [this] { showDeleteBuffAni(); });
}

void CFHBuffTip::tickbuffTime(int secondsLeft) {
  if (secondsLeft < 1) return showDeleteBuffAni();
  ChipFigure::ShowText(timeCount_.get(), kSecondsLeftText, {secondsLeft});
  Tween::After(*this, 1, [this, secondsLeft] { tickbuffTime(secondsLeft - 1); });
}

void CFHBuffTip::showDeleteBuffAni() {
  Tween::Sequence(*this)
      .Append(Tween::Scale(*this, picture_, kSquashed, kLeaveStepSeconds).Loops(2, LoopMode::Yoyo))
      .Append(Tween::LocalMoveY(*this, picture_, 0, kLeaveStepSeconds))
      .Join(Tween::Scale(*this, picture_, 0.0f, kLeaveStepSeconds))
      .OnComplete([this] { object().Destroy(); });
}

void CFHBuffSign::Describe(Type<CFHBuffSign>& type) { type.Field("bufficon", &CFHBuffSign::icon_); }

void CFHBuffTip::Describe(Type<CFHBuffTip>& type) {
  type.Field("buffImg", &CFHBuffTip::picture_).Field("txt_buffChip", &CFHBuffTip::chips_);
  type.Field("txt_buffTimeCount", &CFHBuffTip::timeCount_).Method("showBuff", &CFHBuffTip::showBuff);
}

}  // namespace hall
