/*
 * Fills in what the fishing family leaves to a game, on the tables and art of CatchFish. A join
 * reply opens the window with the room's players as its parameter, and the window seats them after
 * the family's own showing is done. From then on each removal push pays the catcher and hands the
 * fish to the sea. Seats and skill buttons reach the same sea through their controller, to aim at
 * a locked fish or to choose one.
 */
#include "tests/games/fishing/skeleton/src/skeleton_fish.h"

#include <limits>

#include "core/services/catch_fish_utils.h"
#include "core/services/register.h"
#include "engine/base/type.h"
#include "games/fishing/common/sea/sea.h"
#include "games/fishing/common/view/plane.h"
#include "games/fishing/common/window/flying_chips.h"
#include "protocol/games/fishing.pb.h"
#include "resources/tables/fishing_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "ui/windows/ui_manager.h"

namespace hall {

FishingSetup SkeletonFishGame::Constants() {
  // The setup holds pointers into the shared tables, not copies, so those tables must outlive it.
  return {.bundle = "catchfishres",
          .name = "SkeletonFish",
          // Its shots name their cannon's own point.
          .gunPoints = {},
          .fishes = &tables().catchFishFishList,
          .weapons = &tables().catchFishWeaponList,
          .skills = &tables().catchFishSkillList,
          .buffs = &tables().catchFishBuffList};
}

FishManager& SkeletonFishGame::AddFishManager(Object& holder) {
  return holder.AddComponent<SkeletonFishManager>();
}

void SkeletonFishGame::ShowRoom(const pb::CatchFish_JoinRoomRes& reply) {
  Value::List players(reply.astplayers().begin(), reply.astplayers().end());
  // The callback is given no window, so it looks the window up again by its key.
  UIManager::Ins().Show(kWindowKey, std::move(players),
                        [this] { OnUIShow(UIManager::Ins().GetUI<SkeletonFishWindow>(kWindowKey)); });
}

// A fish the sea doesn't know, or a player without a seat, pays nothing, yet the sea is still told
// of the catch.
void SkeletonFishGame::DeleteFish(const pb::CatchFish_RemoveFishRes& push) {
  FishingSeat* catcher = GetPlayer(push.iplayerid());
  for (const pb::CatchFish_CatchInfo& info : push.listcatch()) {
    const SeaFish* fish = sea().GetFish(info.fishgid());
    if (fish && catcher) {
      const int64_t prize = info.getchip();
      // Comparing with the room left avoids signed overflow: at 5 below the maximum a prize of 10
      // is not added at all. Zero and negative prizes change nothing either.
      if (prize > 0 && catcher->chips() <= std::numeric_limits<int64_t>::max() - prize)
        catcher->refreshChip(catcher->chips() + prize);
      if (window()) ShowFlyChip(*window(), fish->data().szchippath(), *catcher, fish->position());
    }
    // This comes last because the flight above reads the fish's data and position.
    sea().CatchedFish(info.fishgid(), push.tag());
  }
}

FishView& SkeletonFishManager::AddView(Object& holder) { return holder.AddComponent<SkeletonFishView>(); }

void SkeletonFishWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  FishingWindow::Show(key, openParam, callBack);
  SeatPlayers(openParam);
}

// Draws no line: it only turns the barrel. Without a lock (gid 0 or less), a weapon or a fish on
// screen, the barrel keeps its last angle.
void SkeletonFishSeat::DrawLineToLockFish() {
  const int64_t gid = state().LockedFish();
  const SeaFish* fish = gid > 0 && !weapon().weaponIsNull() ? getController().sea().GetFish(gid) : nullptr;
  if (fish && fish->isInScreen()) {
    weapon().SetGunRotate(CatchFishUtils::CaclAngle(AimOrigin(), fish->position(), true));
  }
}

std::vector<SeaFish*> SkeletonFishSkill::LockCandidates() const {
  return controller().sea().GetSpecialFish();
}

void SkeletonFishGame::Describe(Type<SkeletonFishGame>& type) { type.Base<FishingGame>(); }
void SkeletonFishWindow::Describe(Type<SkeletonFishWindow>& type) { type.Base<FishingWindow>(); }
void SkeletonFishSeat::Describe(Type<SkeletonFishSeat>& type) { type.Base<FishingSeat>(); }

void RegisterSkeletonFish(Types& types) {
  OfferFishingConstant(types, "SKELETONFISH_BUNDLE_NAME", SkeletonFishGame::kBundle);
  types.Add<SkeletonFishGame, SkeletonFishManager, SkeletonFishView, SkeletonFishWindow, SkeletonFishSeat>();
  types.Add<SkeletonFishCannon, SkeletonFishSkill>();
}

}  // namespace hall
