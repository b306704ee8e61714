#include "games/fishing/catchbird/register.h"

#include "core/base/noti_const.h"
#include "core/base/register.h"
#include "core/services/chip_format.h"
#include "core/services/register.h"
#include "engine/base/type.h"
#include "games/fishing/catchbird/game.h"
#include "games/fishing/catchbird/seat.h"
#include "games/fishing/catchbird/window.h"

namespace hall {

void RegisterCatchBird(Types& types) {
  // What the layers below keep for this game: the name scripts know its bundle by, the switch of its offline
  // stand-in, which only a journey turns on, and that its chip figures show no fractions.
  OfferFishingConstant(types, "CATCHBIRD_CATCHFISH_BUNDLE_NAME", CatchBirdGame::kBundle);
  OfferOfflineSwitch(types, "CatchBird");
  ChipFormat::ShowWholeChipsIn(NotiConst::Game_CatchBird);
  types.Add<CatchBirdGame, CatchBirdBG, CCatchBirdFishMgr, CatchBirdFishBase, CatchBirdTestCode>();
  types.Add<CatchBirdWindow, CatchBirdPlayer, CatchBirdWeapon, CatchBirdSkillItem, CatchBirdSuperBullet>();
  types.Add<CatchBirdHelpWindow, CatchBirdFishItem, CatchBirdBuffItem>();
}

}  // namespace hall
