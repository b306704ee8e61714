/*
 * Adds SeaKing's own announcements to the common window and shows what a striking fish pays. The
 * announcements go through the banners, which are given a way to show each tip and the seconds it
 * lasts. Payments go to the seat directly, as flying figures and chips and a new balance.
 */
#include "games/fishing/seaking/window.h"

#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "engine/widgets/widget.h"
#include "games/fishing/common/buffs/held_catches.h"
#include "games/fishing/common/lineage/seat.h"
#include "games/fishing/common/view/plane.h"
#include "games/fishing/common/window/flying_chips.h"
#include "games/fishing/seaking/fish.h"
#include "resources/tables/fishing_rows.pb.h"

namespace hall {
namespace {

constexpr float kWarningSeconds = 3;
constexpr float kBossOutPunchSeconds = 0.3f, kBossOutFoldAt = 0.8f, kBossOutFoldSeconds = 0.2f,
                kBossOutSeconds = 1;

}  // namespace

void SeaKingWindow::OnCreate() {
  LineageWindow::OnCreate();
  for (const Ref<Object>& tip : {bossOutTip_, smallBossAppearTip_}) tip->SetActive(false);
}

void SeaKingWindow::ShowBossOutFx() {
  // The tip punches for 0.3 s, rests, and folds flat from 0.8 s to 1 s, just as its time runs out.
  // The fold leaves its height at zero, so the scale is set back to 1 before each showing.
  Banner("boss-out", bossOutTip_, kBossOutSeconds, [this, tip = bossOutTip_] {
    tip->SetUniformScale(1);
    Tween::PunchScale(*this, tip, Vec3(1), kBossOutPunchSeconds);
    Tween::ScaleY(*this, tip, 0, kBossOutFoldSeconds).Delay(kBossOutFoldAt);
  });
}

void SeaKingWindow::ShowSmallBossAppearTip(int fishid) {
  // Only ids 24, 33 and 38 pass.
  if (!SeaKingFish::IsBig(fishid)) return;
  banners().Add({.kind = "giant",
                 .show =
                     [tip = smallBossAppearTip_] {
                       // A lost tip takes 0 s and plays no sound.
                       if (!tip) return 0.0f;
                       tip->SetActive(true);
                       AudioManager::Ins().play("seaking_announce_warn");
                       return kWarningSeconds;
                     },
                 .hide =
                     [tip = smallBossAppearTip_] {
                       if (tip) tip->SetActive(false);
                       // Stops the warning with its tip, in case the sound outlasts the 3 s.
                       AudioManager::Ins().stop("seaking_announce_warn");
                     }});
}

void SeaKingWindow::ShowChipsGet(int playerid, int64_t chips, const SeaFish& fish) {
  LineageSeat* seat = SeatOf(playerid);
  // A player without a seat here gets no effects and no change of balance.
  if (!seat) return;
  const Vec2 jump = CoinsPlace(Turned(fish.position()), *seat);
  showFlyText(chips, Turned(jump), *seat);
  ShowFlyChip(catchLayer(), fish.data().szchippath(), *seat, jump);
  showGetFishFx(fish.data().igetfxid(), fish.position());
  // The payment is added to the seat's present chips, so calling this twice for one strike would
  // count it twice.
  seat->refreshChip(AddWinnings(seat->chips(), chips));
}

void SeaKingWindow::Describe(Type<SeaKingWindow>& type) {
  using Self = SeaKingWindow;
  type.Base<LineageWindow>().Field("bossOutTip", &Self::bossOutTip_);
  type.Field("SmallBossAppearTip", &Self::smallBossAppearTip_);
}

}  // namespace hall
