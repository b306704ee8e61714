/*
 * Rolls a spin's multipliers one after another and tells the machine when the round is over.
 * ShowRollPlate slides the panel in and starts the first roll; OnUpdate then moves curState from
 * the even turn through slowing to settling, and Landed starts the next roll or goes on to Finish.
 * ShowRollPlate keeps the running total while HideRollPlate clears it, so a round is closed before
 * the next one opens.
 */
#include "games/slots/classic/odds_wheel.h"

#include <cmath>
#include <numeric>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "games/common/game_table.h"
#include "games/slots/classic/bonus_rules.h"
#include "games/slots/common/net/sloto_proxy.h"
#include "games/slots/common/slot_util.h"
#include "protocol/games/slots.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/effects/ui_fx.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr Vec3 kSlideFrom{0, -800, 0};
constexpr Vec3 kSlideTo{0, -256, 0};

// fmod keeps the sign of its input, so a negative rest is lifted by a full turn: -6 becomes 354.
float Wrapped(float degrees) {
  degrees = std::fmod(degrees, 360.0f);
  return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

void SlotoRollPlate::OnCreate() {
  resBundleName = GameTable::RoomBundle();
  SyncLoadManager& loader = SyncLoadManager::Ins();
  if (plateTex) {
    if (auto picture =
            loader.FindImage(resBundleName, "image/SlotoIcon/yuanshiren/frame_slots_croods_zhuanpan1.png"))
      plateTex->SetPicture(picture);
  }
  if (needleTex) {
    if (auto picture =
            loader.FindImage(resBundleName, "image/SlotoIcon/yuanshiren/frame_slots_croods_zhuanpan2.png"))
      needleTex->SetPicture(picture);
  }
  SlotBonus::SetWheel(this);
  Reset();
  if (panel) panel->SetActive(false);
}

void SlotoRollPlate::OnDestroy() {
  // Another wheel may have registered itself since, and its entry must stay.
  if (SlotBonus::Wheel() == this) SlotBonus::SetWheel(nullptr);
}

void SlotoRollPlate::SetAngle(float degrees) {
  angle_ = Wrapped(degrees);
  if (plateTex) plateTex->object().SetLocalAngle(angle_);
}

void SlotoRollPlate::Reset() {
  curOdds = 0;
  if (OddsLabel) OddsLabel->SetText("");
  curState = State::State_None;
  SetAngle(0);
}

void SlotoRollPlate::ShowRollPlate(const std::vector<int>& oddslist) {
  // Drops a next roll or an end notice still waiting from an earlier round.
  CancelCalls();
  // Only multipliers that have a sector are rolled: one below 2 would start no roll and the wheel would never
  // end, and one without a sector would land nowhere.
  AllOddsList = slots::WheelRolls(oddslist);
  if (!panel) return;
  panel->SetActive(true);
  panel->SetLocalPosition(kSlideFrom);
  Tween::LocalMove(*this, panel, kSlideTo, kSlideSeconds).OnComplete([this] {
    // With nothing to roll the round still ends through Finish, so the machine gets its notice.
    if (AllOddsList.empty()) return Finish();
    StartRoll(AllOddsList.front());
  });
}

void SlotoRollPlate::StartRoll(int odds) {
  if (odds < 2) return;
  targetAngle = slots::WheelTarget(odds, targetAngle);
  // The total grows at the start of the roll, but the label shows it only on landing: rolls adding
  // 3 and then 5 read x3 and x8.
  curOdds += odds;
  totalAngles = 0;
  curState = State::State_Uniform;
  AudioManager::Ins().play("slot_rolling");
}

void SlotoRollPlate::OnUpdate() {
  if (!panel || !panel->activeInHierarchy()) return;
  const float target = Wrapped(targetAngle);
  switch (curState) {
    case State::State_None: return;
    case State::State_Uniform:
      SetAngle(angle_ - kUniformStep);
      totalAngles += kUniformStep;
      // Angles are compared as the wheel reports them, without wrapping at 360.
      if (std::abs(angle_ - target) < kUniformStep) {
        // Puts the wheel one step past the target, so that the next match comes after a full turn
        // of 360 degrees. Since totalAngles must exceed 720, the wheel passes its target more than
        // once before it slows.
        SetAngle(target - kUniformStep);
        totalAngles += kUniformStep;
        if (totalAngles > kSlowTurns) {
          curState = State::State_Deceleration;
          totalAngles = 0;
          speed = kFirstSpeed;
        }
      }
      return;
    case State::State_Deceleration:
      // The step is a tenth of the speed: 6 degrees at first, 0.6 at the least speed. The speed
      // takes 99 frames to fall that far, in which the wheel turns about 327 degrees. Having
      // started 6 past the target, it creeps over the last 27 or so in steps too small to jump the
      // window of 2 degrees on either side.
      SetAngle(angle_ - speed * 0.1f);
      speed = std::max(kLeastSpeed, speed - kSpeedLoss);
      if (std::abs(angle_ - target) < kNearSlowing) {
        curState = State::State_Stopping;
        totalAngles = 0;
      }
      return;
    case State::State_Stopping:
      if (std::abs(angle_ - target) > kNearStopped) {
        // Each frame closes 30% of the gap, so 2 degrees become 1.4, then 0.98, and fall below 0.1
        // after nine frames.
        SetAngle(angle_ + (target - angle_) * kSettle);
        return;
      }
      return Landed();
  }
}

void SlotoRollPlate::Landed() {
  curState = State::State_None;
  if (OddsLabel) {
    OddsLabel->SetText("x" + std::to_string(curOdds));
    if (oddsFx) AUIFxManager::CancelUIFx(oddsFx);
    oddsFx = AUIFxManager::PlayUIFx(kLabelEffect, OddsLabel->object());
  }
  AudioManager::Ins().stop("slot_rolling");
  AudioManager::Ins().play("rolling_stop");
  // The front entry is the roll that has just landed; what remains decides between another roll
  // and the end.
  if (!AllOddsList.empty()) AllOddsList.erase(AllOddsList.begin());
  if (!AllOddsList.empty()) {
    CallLater("NextRoll", kNextRollAfter, [this] {
      if (!AllOddsList.empty()) StartRoll(AllOddsList.front());
    });
    return;
  }
  Finish();
}

void SlotoRollPlate::Finish() {
  const SlotUtil& util = SlotUtil::Ins();
  int64_t sum = 0;
  if (util.SpinResult) {
    const auto& numbers = util.SpinResult->islotluckynum();
    // The sum comes from the spin result, not from AllOddsList, which the landings have emptied by
    // now.
    sum = Multiplier({numbers.data(), static_cast<size_t>(numbers.size())});
  }
  // 64 bits: the product of bet, multipliers and lines outgrows 32 bits at high bets.
  const int64_t bonus = util.CurrentBet * sum * util.maxLanes();
  if (!util.setup().Is("OLSLOTO_NL") && bonus > 0) UIManager::Ins().Show("LuckyWin", Value(bonus));
  // The notice goes out in every theme, even where no bonus window is shown. A bet of 1,000, a sum
  // of 8 and 30 lines would make a bonus of 240,000.
  CallLater("Over", kOverAfter, [] { facade().SendNotification(SlotNoti::OVER_ROLLPLATE); });
}

int64_t SlotoRollPlate::Multiplier(std::span<const int> luckyNumbers) const {
  // The same filter as in ShowRollPlate, so the sum counts just what the wheel rolls.
  const std::vector<int> rolled = slots::WheelRolls(luckyNumbers);
  return std::accumulate(rolled.begin(), rolled.end(), int64_t{0});
}

void SlotoRollPlate::HideRollPlate() {
  // Both the waits and the slide must go: the end of the slide would otherwise start a roll on a
  // closed wheel, and a waiting notice would still be sent.
  CancelCalls();
  Tween::KillOwnedBy(*this);
  Reset();
  if (oddsFx) {
    AUIFxManager::CancelUIFx(oddsFx);
    oddsFx = nullptr;
  }
  if (panel) panel->SetActive(false);
}

void SlotoRollPlate::Describe(Type<SlotoRollPlate>& type) {
  using Self = SlotoRollPlate;
  type.FIELD(Self, panel).FIELD(Self, plateTex).FIELD(Self, needleTex).FIELD(Self, OddsLabel);
  type.Method("ShowRollPlate", &Self::ShowRollPlate).Method("HideRollPlate", &Self::HideRollPlate);
  type.Method("StartRoll", &Self::StartRoll).Method("Reset", &Self::Reset).Method("angle", &Self::angle);
  type.Computed("curOdds", [](const Self& self) { return self.curOdds; });
}

}  // namespace hall
