/*
 * Shows what belongs to one seat: the reticle on its locked fish, the mark of the player's own
 * seat, and the tips for hits, buffs and chips. It also picks the fish that a skill may lock. Hit
 * and buff tips are cloned from prototypes for each showing, so several can be up at once, while
 * the fly text is made on first use and then kept.
 */
#include "games/fishing/catchfish/seat.h"

#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "engine/widgets/label.h"
#include "games/fishing/catchfish/buffs.h"
#include "games/fishing/common/room/fishing_game.h"
#include "games/fishing/common/view/brief_effect.h"
#include "games/fishing/common/view/plane.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/chips/fly_text.h"

namespace hall {
namespace {

constexpr float kIsMeSeconds = 3;
constexpr float kHitsGrowSeconds = 0.6f, kHitsSeconds = 1;
constexpr int kChipArrivalEffect = 1079;
constexpr float kChipArrivalSeconds = 0.1f;

}  // namespace

void CatchFishPlayer::Init(FishingGame& controller, const pb::CatchFish_PlayerData& data) {
  FishingSeat::Init(controller, data);
  if (mainPlayer()) showIsme();
}

void CatchFishPlayer::DrawLineToLockFish() {
  const int64_t gid = state().LockedFish();
  // A gid of 0 or less means no lock, and the sea is not asked then, nor while the seat has no
  // weapon. The reticle also goes out when the sea no longer has the fish or the fish is off the
  // screen.
  const SeaFish* fish = gid > 0 && !weapon().weaponIsNull() ? getController().sea().GetFish(gid) : nullptr;
  const bool aimed = fish && fish->isInScreen();
  reticle_->SetActive(aimed);
  if (!aimed) return;
  // The cannon turns by the fish's position in the sea, but the reticle is part of the window and
  // needs that position converted.
  weapon().SetGunRotate(CatchFishUtils::CaclAngle(AimOrigin(), fish->position(), true));
  reticle_->SetLocalXY(ToWindow(fish->position()));
}

void CatchFishPlayer::showIsme() {
  isMe_->SetActive(true);
  Tween::After(*this, kIsMeSeconds, [this] { isMe_->SetActive(false); });
}

void CatchFishPlayer::showHitsTip(int times) {
  Object& tip = hitsTip_->Clone(&object());
  tip.GetComponentInChildren<Label>()->SetText(std::to_string(times));
  tip.SetActive(true);
  // The tip must start at nothing for the tween to grow it. It reaches full size after 0.6
  // seconds, slightly overshooting on the way, and is destroyed after 1, which leaves 0.4 seconds
  // to read it.
  tip.SetUniformScale(0);
  Tween::Scale(*this, tip, 1.0f, kHitsGrowSeconds).Ease(Ease::OutBack);
  tip.Destroy(kHitsSeconds);
}

void CatchFishPlayer::showBuff(int tag, int time, int64_t chips) {
  Object& tip = buffTip_->object().Clone(&object());
  tip.SetActive(true);
  tip.Get<CFHBuffTip>().showBuff(tag, time, chips, lockIcon().localPosition());
}

void CatchFishPlayer::showGetChipFX() {
  PlayBriefEffect(getController(), kChipArrivalEffect, *chipEffectParent_, kChipArrivalSeconds);
}

void CatchFishPlayer::ShowFlyText(int64_t chips) {
  if (!flyText_) {
    const Object* prototype = SyncLoadManager::Ins().LoadPrefab("gamelobbyres", "PlayerInfo/FlyText");
    // Without the prefab this text is left out, and the next call tries to load it again.
    if (!prototype) return;
    flyText_ = prototype->Clone(&object()).Get<FlyText>();
    flyText_->object().ResetTransform();
  }
  flyText_->ResetFlyText();
  flyText_->ShowFlyText(chips);
}

void CatchFishPlayer::Describe(Type<CatchFishPlayer>& type) {
  using Self = CatchFishPlayer;
  type.Base<FishingSeat>().Field("aim_Point", &Self::reticle_).Field("tipHitsObj", &Self::hitsTip_);
  type.Field("GetChipFXParent", &Self::chipEffectParent_).Field("Isme", &Self::isMe_);
  type.Field("buffTipdemoObj", &Self::buffTip_).Method("ShowFlyText", &Self::ShowFlyText);
}

// Special fish come first, then buff fish, then the boss if there is one. A fish in none of these
// groups is not offered for locking.
std::vector<SeaFish*> CatchFishSkillItem::LockCandidates() const {
  const Sea& sea = controller().sea();
  std::vector<SeaFish*> candidates = sea.GetSpecialFish();
  std::ranges::copy(sea.GetBuffFish(), std::back_inserter(candidates));
  if (SeaFish* boss = sea.GetBoss()) candidates.push_back(boss);
  return candidates;
}

}  // namespace hall
