/*
 * Handles the two special weapons of a SeaKing seat. The storm gun is loaded by one server message
 * and discharged by another, then removes itself after a delay; the fire storm changes the cannon,
 * its effects and a countdown together. Resetting the seat ends both.
 */
#include "games/fishing/seaking/seat.h"

#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/fishing/common/room/fishing_game.h"
#include "games/fishing/common/seat/cannon.h"
#include "games/fishing/common/view/plane.h"
#include "games/fishing/seaking/decor.h"
#include "games/fishing/seaking/game.h"
#include "protocol/games/fishing.pb.h"

namespace hall {
namespace {

// The fire storm's countdown starts at this whatever the server says.
constexpr int kFireStormSeconds = 30;

}  // namespace

// The special weapons

SpecialGun* SeaKingPlayer::HeldGun() const {
  // The base's guns come first; the storm gun counts only while it is held.
  if (SpecialGun* gun = FishingSeat::HeldGun()) return gun;
  return elecStorm_ && elecStorm_->held() ? elecStorm_.get() : nullptr;
}

void SeaKingPlayer::ResetSpecials() {
  FishingSeat::ResetSpecials();
  if (elecStorm_) elecStorm_->RemoveElecStorm();
  // Runs even when no storm is on, so hiding must stay harmless when repeated.
  HideFireStormIcon();
}

void SeaKingPlayer::ShowFireStormIcon(int) {
  weapon().EnterFireStorm();
  fireStorm_ = true;
  fireStormEffect_->SetActive(true);
  fireStormWeapon_->SetActive(true);
  // Only the player's own seat has a skill in hand to cancel.
  if (mainPlayer()) getController().OnCancelSkill();
  timeTick_->object().SetActive(true);
  timeTick_->SetTime(kFireStormSeconds);
}

void SeaKingPlayer::HideFireStormIcon() {
  fireStorm_ = false;
  fireStormEffect_->SetActive(false);
  timeTick_->object().SetActive(true);
  // This stops the ticking and hides the digits, while the timer's object itself stays active.
  timeTick_->CloseTimer();
  fireStormWeapon_->SetActive(false);
  weapon().LeaveFireStorm();
}

void ElecStormGun::InitElecStormBullet(FishingSeat& seat) {
  // Told twice while it waits for its shot, it changes nothing: its 10 s run on. A rejoin puts it away first,
  // so that the server's word after the join loads it afresh.
  if (!FishingGame::Current() || aiming()) return;
  if (seat.mainPlayer()) seat.getController().OnCancelSkill();
  Load(seat);
  effect_->SetActive(false);
}

void ElecStormGun::Send(const SpecialShot& shot) {
  // Without a running SeaKing game the shot is dropped.
  if (SeaKingGame* game = SeaKingGame::instance())
    game->RequestShootElecStormBullet(shot.As<pb::CatchFish_PlayerElectromFireReq>());
}

void ElecStormGun::ShootElecStormBullet(FishingSeat& seat, const pb::CatchFish_PlayerElectromFireRes& res) {
  // The answer may reach a seat whose gun was never loaded or is already put away, so it is loaded
  // here.
  if (!held()) Load(seat);
  // Calls still waiting under the request's name are dropped before the discharge begins.
  CancelCalls(CallName());
  SetGunRotate(TurnedHeading(res.angle()));
  StopAiming();
  HideButton();
  // With the gun held, this makes discharging() true until the removal 3 s later.
  effect_->SetActive(true);
  CallLater("RemoveElecStorm", kDischargeSeconds, [this] { RemoveElecStorm(); });
  AudioManager::Ins().play("Seaking_Electric");
}

void ElecStormGun::RemoveElecStorm() {
  Unload();
  effect_->SetActive(false);
}

void ElecStormGun::Describe(Type<ElecStormGun>& type) {
  type.Base<SpecialGun>().Field("elecStormEffect", &ElecStormGun::effect_);
  type.Computed("discharging", &ElecStormGun::discharging);
}

void SeaKingPlayer::Describe(Type<SeaKingPlayer>& type) {
  using Self = SeaKingPlayer;
  type.Base<LineageSeat>().Field("elecStorm", &Self::elecStorm_);
  type.Field("FireStormEffect", &Self::fireStormEffect_).Field("fireStormWeapon", &Self::fireStormWeapon_);
  type.Field("timeTick", &Self::timeTick_).Computed("iFireStrom", &Self::iFireStrom);
}

}  // namespace hall
