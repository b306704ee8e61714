#include "games/fishing/seaking/register.h"

#include "core/base/noti_const.h"
#include "core/services/chip_format.h"
#include "core/services/register.h"
#include "engine/base/type.h"
#include "games/fishing/seaking/decor.h"
#include "games/fishing/seaking/fish.h"
#include "games/fishing/seaking/game.h"
#include "games/fishing/seaking/help.h"
#include "games/fishing/seaking/seat.h"
#include "games/fishing/seaking/window.h"

namespace hall {

void RegisterSeaKing(Types& types) {
  // What the layers below keep for this game: the name scripts know its bundle by, and that its chip figures
  // show no fraction.
  OfferFishingConstant(types, "SEACATCHFISH_BUNDLE_NAME", SeaKingGame::kBundle);
  ChipFormat::ShowWholeChipsIn(NotiConst::Game_SeaKing);
  types.Add<SeaKingGame, SeaKingBG, CSeaFishMgr, SeaFishFishBase>();
  types.Add<SeaKingWindow, SeaKingPlayer, SeaKingWeapon, SeaKingSkillItem>();
  types.Add<SeaKingHelpWindow, SeaKingFishItem, SeaKingInfoItem>();
  types.Add<SeaWaveEffect, SeaTimer, SeaKingSuperBullet, ElecStormGun>();
}

}  // namespace hall
