#include "games/fishing/newjinchan/register.h"

#include "core/base/noti_const.h"
#include "core/base/register.h"
#include "core/services/chip_format.h"
#include "core/services/register.h"
#include "engine/base/type.h"
#include "games/fishing/newjinchan/coins.h"
#include "games/fishing/newjinchan/game.h"
#include "games/fishing/newjinchan/lagoon.h"
#include "games/fishing/newjinchan/seat.h"
#include "games/fishing/newjinchan/window.h"

namespace hall {

void RegisterNewJinChan(Types& types) {
  // What the layers below keep for this game: the name scripts know its bundle by, the switch of its offline
  // stand-in, which only a journey turns on, and that its chip figures show no fractions.
  OfferFishingConstant(types, "NEWJINCHAN_BUNDLE_NAME", NewJinChanGame::kBundle);
  OfferOfflineSwitch(types, "NewJinChan");
  ChipFormat::ShowWholeChipsIn(NotiConst::Game_NewJinChan);
  types.Add<NewJinChanGame, NewJinChanBG, CNewJinChanFishMgr, NewJinChanFishBase, NewJinChanTestCode>();
  types.Add<NewJinChanWindow, NewJinChanPlayer, NewJinChanWeapon, NewJinChanSkillItem,
            NewJinChanSuperBullet>();
  types.Add<NewJinChanSkipChipAnimCtrl, NewJinChanSkipChipItem>();
  types.Add<NewJinChanHelpWindow, NewJinChanFishItem, NewJinChanBuffItem>();
}

}  // namespace hall
