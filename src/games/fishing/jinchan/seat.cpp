/*
 * Each call turns the cannon to the locked fish and lays the aim mark on it, or hides the mark.
 */
#include "games/fishing/jinchan/seat.h"

#include "engine/base/type.h"
#include "games/fishing/common/room/fishing_game.h"
#include "games/fishing/common/view/plane.h"

namespace hall {

void JinChanPlayer::DrawLineToLockFish() {
  const FishingGame& game = getController();
  // The player's own lock is read from the game, another seat's from its state.
  const int64_t gid = mainPlayer() ? game.currentLockFishGID : state().LockedFish();
  const SeaFish* fish =
      playerData() && gid > 0 && !weapon().weaponIsNull() ? game.sea().GetFish(gid) : nullptr;
  const bool shown = fish && fish->isAlive() && fish->isInScreen();
  aimPoint_->SetActive(shown);
  // With nothing to aim at, the cannon keeps its last angle.
  if (!shown) return;
  weapon().SetGunRotate(CatchFishUtils::CaclAngle(AimOrigin(), fish->position(), false));
  aimPoint_->SetLocalXY(ToWindow(fish->position()));
}

void JinChanPlayer::Describe(Type<JinChanPlayer>& type) {
  type.Base<LineageSeat>().Field("aim_Point", &JinChanPlayer::aimPoint_);
}

}  // namespace hall
