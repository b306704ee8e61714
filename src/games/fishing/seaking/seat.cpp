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

constexpr float kIsMeSeconds = 3;
constexpr float kFlashSeconds = 0.1f;
constexpr float kHitsSeconds = 1, kHitsPunchSeconds = 0.5f;
constexpr float kChipTipSeconds = 1;
// The fire storm's countdown starts at this whatever the server says.
constexpr int kFireStormSeconds = 30;
constexpr float kSmallTipScale = 0.6f, kSmallTipGrowSeconds = 0.5f, kSmallTipShrinkAt = 2,
                kSmallTipSeconds = 3;

void HideAfter(Component& owner, const Ref<Object>& tip, float seconds) {
  Tween::After(owner, seconds, [tip] {
    if (tip) tip->SetActive(false);
  });
}

}  // namespace

void SeaKingPlayer::Init(FishingGame& controller, const pb::CatchFish_PlayerData& data) {
  FishingSeat::Init(controller, data);
  for (const Ref<Object>& tip : {isMe_, hitTip_, getChipsTip_, smallFishTip_}) tip->SetActive(false);
  flashLeft_ = 0;
  if (mainPlayer()) showIsme();
}

void SeaKingPlayer::OnUpdate() {
  flashLeft_ = std::max(0.0f, flashLeft_ - Time::Delta());
  FishingSeat::OnUpdate();
}

void SeaKingPlayer::OnLockedShot(const SeaFish&) { flashLeft_ = kFlashSeconds; }

// Another player's lock shows for as long as it holds; the player's own flashes with each shot, and stays
// while the shots come by themselves.
void SeaKingPlayer::DrawLineToLockFish() {
  const FishingGame& game = getController();
  const int64_t gid = mainPlayer() ? game.currentLockFishGID : state().LockedFish();
  const SeaFish* fish =
      playerData() && gid > 0 && !weapon().weaponIsNull() ? game.sea().GetFish(gid) : nullptr;
  bool shown = fish && fish->isAlive() && fish->isInScreen() && game.canFire && StrikesLockedFish();
  if (mainPlayer()) shown = shown && (flashLeft_ > 0 || state().skillShootTime != 0);
  lockLine_->SetActive(shown);
  lockEnd_->SetActive(shown);
  if (!shown) return;
  const Vec2 target = Turned(fish->position());
  weapon().SetGunRotate(CatchFishUtils::CaclAngle(AimOrigin(), target, true));
  lockLine_->SetLocalXY(ToWindow(weapon().BulletPointPos()));
  lockEnd_->SetLocalXY(ToWindow(target));
}

// The special weapons

SpecialGun* SeaKingPlayer::HeldGun() const {
  if (SpecialGun* gun = FishingSeat::HeldGun()) return gun;
  return elecStorm_ && elecStorm_->held() ? elecStorm_.get() : nullptr;
}

void SeaKingPlayer::ResetSpecials() {
  FishingSeat::ResetSpecials();
  if (elecStorm_) elecStorm_->RemoveElecStorm();
  HideFireStormIcon();
}

void SeaKingPlayer::ShowFireStormIcon(int) {
  weapon().EnterFireStorm();
  fireStorm_ = true;
  fireStormEffect_->SetActive(true);
  fireStormWeapon_->SetActive(true);
  if (mainPlayer()) getController().OnCancelSkill();
  timeTick_->object().SetActive(true);
  timeTick_->SetTime(kFireStormSeconds);
}

void SeaKingPlayer::HideFireStormIcon() {
  fireStorm_ = false;
  fireStormEffect_->SetActive(false);
  timeTick_->object().SetActive(true);
  timeTick_->CloseTimer();
  fireStormWeapon_->SetActive(false);
  weapon().LeaveFireStorm();
}

void ElecStormGun::InitElecStormBullet(FishingSeat& seat) {
  if (!FishingGame::Current()) return;
  if (seat.mainPlayer()) seat.getController().OnCancelSkill();
  Load(seat);
  effect_->SetActive(false);
}

void ElecStormGun::Send(const SpecialShot& shot) {
  if (SeaKingGame* game = SeaKingGame::instance())
    game->RequestShootElecStormBullet(shot.As<pb::CatchFish_PlayerElectromFireReq>());
}

void ElecStormGun::ShootElecStormBullet(FishingSeat& seat, const pb::CatchFish_PlayerElectromFireRes& res) {
  if (!held()) Load(seat);
  CancelCalls(CallName());
  SetGunRotate(TurnedHeading(res.angle()));
  StopAiming();
  HideButton();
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

void SeaKingPlayer::showIsme() {
  isMe_->SetActive(true);
  HideAfter(*this, isMe_, kIsMeSeconds);
}

void SeaKingPlayer::showHitsTip(int times) {
  if (hitTip_->activeSelf()) return;
  hitTip_->SetActive(true);
  hitTip_->GetComponentInChildren<Label>()->SetText(std::to_string(times));
  hitTip_->SetUniformScale(1);
  Tween::PunchScale(*this, hitTip_, Vec3(0.3f), kHitsPunchSeconds);
  HideAfter(*this, hitTip_, kHitsSeconds);
}

void SeaKingPlayer::showGetChipFX() {
  if (getChipsTip_->activeSelf()) return;
  getChipsTip_->SetActive(true);
  HideAfter(*this, getChipsTip_, kChipTipSeconds);
}

void SeaKingPlayer::showSmallFishTip(const std::string& image, int64_t chips) {
  if (smallFishTip_->activeSelf() || image.empty()) return;
  smallFishTip_->SetActive(true);
  if (auto* picture = smallFishTip_->Child(1).GetComponent<Sprite>()) {
    picture->SetPicture(getController().setup().LoadPicture(image));
  }
  smallFishTip_->GetComponentInChildren<Label>()->SetText(std::to_string(chips));
  smallFishTip_->SetUniformScale(0);
  Tween::Scale(*this, smallFishTip_, kSmallTipScale, kSmallTipGrowSeconds).Ease(Ease::OutBack);
  Tween::Scale(*this, smallFishTip_, 0.0f, kSmallTipGrowSeconds).Delay(kSmallTipShrinkAt).Ease(Ease::InBack);
  HideAfter(*this, smallFishTip_, kSmallTipSeconds);
}

void SeaKingPlayer::Describe(Type<SeaKingPlayer>& type) {
  using Self = SeaKingPlayer;
  type.Base<FishingSeat>().Field("Isme", &Self::isMe_).Field("hitTip", &Self::hitTip_);
  type.Field("getChipsTip", &Self::getChipsTip_).Field("smallFishTips", &Self::smallFishTip_);
  type.Field("lockLine", &Self::lockLine_).Field("hitLockFishPoint", &Self::lockEnd_);
  type.Field("BigTipRoot", &Self::bigTipRoot_).Field("elecStorm", &Self::elecStorm_);
  type.Field("FireStormEffect", &Self::fireStormEffect_).Field("fireStormWeapon", &Self::fireStormWeapon_);
  type.Field("timeTick", &Self::timeTick_).Computed("iFireStrom", &Self::iFireStrom);
}

// Big and buff fish first, then whatever swims in sight.
std::vector<SeaFish*> SeaKingSkillItem::LockCandidates() const {
  const Sea& sea = controller().sea();
  const auto inSight = [](const SeaFish& fish) { return fish.IsMoving() && fish.isInScreen(); };
  std::vector<SeaFish*> candidates = sea.Where([&](const SeaFish& fish) {
    return inSight(fish) && (fish.kind() > FishKind::kSmall || BuffTag::IsBuff(fish.getTag()));
  });
  if (candidates.empty()) candidates = sea.Where(inSight);
  return candidates;
}

}  // namespace hall
