/*
 * Enters the types that the fishing games share, with two seat position tables and the spline
 * data, into the registry that the caller passes in. The catch-fish command registers itself first
 * and takes no registry. No state is kept here.
 */
#include "games/fishing/common/register.h"

#include "core/services/register.h"
#include "engine/base/type.h"
#include "games/fishing/common/birds/seat.h"
#include "games/fishing/common/room/roles.h"
#include "games/fishing/common/seat/cannon.h"
#include "games/fishing/common/seat/mirroring.h"
#include "games/fishing/common/seat/seat.h"
#include "games/fishing/common/seat/seat_tables.h"
#include "games/fishing/common/seat/super_bullet.h"
#include "games/fishing/common/spline/spline_mover.h"
#include "games/fishing/common/view/decorations.h"
#include "games/fishing/common/view/plane.h"
#include "games/fishing/common/view/swimming_figure.h"
#include "games/fishing/common/view/touch.h"
#include "games/fishing/common/window/flying_chips.h"

namespace hall {

void RegisterFishing(Types& types) {
  CatchFishCommand::Register();
  // The quoted names are the keys under which the tables are offered, separate from the C++ names
  // beside them: renaming a constant leaves its key alone, while changing the string changes the
  // key.
  OfferFishingConstant(types, "SEATBULLETPOSITION", kSeatBulletPositions);
  OfferFishingConstant(types, "SEATGUNPOSITION", kSeatGunPositions);
  types.Add<SeaAnchor, FishBgPoint, FishPointer, SeaKingPlayerSeat, CatchFishAutoFire, CFWeaponFXMgr,
            CFHFlyChip, SuperGun, BirdEggEffect>();
  types.Add<SwimmingFigure, LightningBolt, MeshScaleEffect, MeshSortOrderSetting>();
  RegisterSplineData(types);
  types.Add<CatchFishDelayData, CatchFishMoveTimeController, CatchFishMoveEvent, CatchFishMove,
            CatchFishFishMove>();
}

}  // namespace hall
