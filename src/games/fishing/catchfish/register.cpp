#include "games/fishing/catchfish/register.h"

#include "core/base/noti_const.h"
#include "core/services/chip_format.h"
#include "core/services/register.h"
#include "engine/base/type.h"
#include "games/fishing/catchfish/buffs.h"
#include "games/fishing/catchfish/catch_show.h"
#include "games/fishing/catchfish/fish.h"
#include "games/fishing/catchfish/game.h"
#include "games/fishing/catchfish/help.h"
#include "games/fishing/catchfish/seat.h"
#include "games/fishing/catchfish/window.h"

namespace hall {

void RegisterCatchFish(Types& types) {
  // What the layers below keep for this game: the name scripts know its bundle by, and that its chip figures
  // show no fraction.
  OfferFishingConstant(types, "CATCHFISH_BUNDLE_NAME", CatchFishGame::kBundle);
  ChipFormat::ShowWholeChipsIn(NotiConst::Game_CatchFish);
  types.Add<CatchFishGame, CatchFishBG, CFFishMgr, CatchFishFishBase, CatchFishPointer>();
  types.Add<CatchFishWindow, CatchFishPlayer, CatchFishWeapon, CatchFishSkillItem, CatchShow>();
  types.Add<CFHBuffSign, CFHBuffTip>();
  types.Add<CatchFishHelpWindow, CFHFishItem, CFHBuffItem, CFHSkillItem, CFHWeaponItem>();
}

}  // namespace hall
