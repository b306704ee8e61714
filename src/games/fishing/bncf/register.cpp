#include "games/fishing/bncf/register.h"

#include "core/base/noti_const.h"
#include "core/base/register.h"
#include "core/services/chip_format.h"
#include "core/services/register.h"
#include "engine/base/type.h"
#include "games/fishing/bncf/game.h"
#include "games/fishing/bncf/seat.h"
#include "games/fishing/bncf/sky.h"
#include "games/fishing/bncf/window.h"

namespace hall {

void RegisterBncf(Types& types) {
  // What the layers below keep for this game: the name scripts know its bundle by, the switch of its offline
  // stand-in, which only a journey turns on, and that its chip figures show no fractions.
  OfferFishingConstant(types, "BNCF_BUNDLE_NAME", BncfGame::kBundle);
  OfferOfflineSwitch(types, "Bncf");
  ChipFormat::ShowWholeChipsIn(NotiConst::Game_Bncf);
  types.Add<BncfGame, BncfBG, CBncfFishMgr, BncfFishBase, BncfTestCode>();
  types.Add<BncfWindow, BncfPlayer, BncfWeapon, BncfSkillItem, BncfSuperBullet>();
  types.Add<BncfHelpWindow, BncfFishItem, BncfBuffItem>();
}

}  // namespace hall
