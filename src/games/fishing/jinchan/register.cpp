#include "games/fishing/jinchan/register.h"

#include "core/base/register.h"
#include "core/services/register.h"
#include "engine/base/type.h"
#include "games/fishing/jinchan/fish.h"
#include "games/fishing/jinchan/game.h"
#include "games/fishing/jinchan/seat.h"
#include "games/fishing/jinchan/window.h"

namespace hall {

void RegisterJinChan(Types& types) {
  // What the layers below keep for this game: the name scripts know its bundle by, and the switch of its
  // offline stand-in, which only a journey turns on.
  OfferFishingConstant(types, "JINCHAN_CATCHFISH_BUNDLE_NAME", JinChanGame::kBundle);
  OfferOfflineSwitch(types, "JinChan");
  types.Add<JinChanGame, JinChanBG, CJinChanFishMgr, JinChanFishBase, JinChanTestCode>();
  types.Add<JinChanWindow, JinChanPlayer, JinChanWeapon, JinChanSkillItem, JinChanSuperBullet>();
  types.Add<JinChanHelpWindow, JinChanFishItem, JinChanBuffItem>();
}

}  // namespace hall
