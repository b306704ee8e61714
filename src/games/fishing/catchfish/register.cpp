#include "games/fishing/catchfish/register.h"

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
  types.Add<CatchFishGame, CatchFishBG, CFFishMgr, CatchFishFishBase, CatchFishPointer>();
  types.Add<CatchFishWindow, CatchFishPlayer, CatchFishWeapon, CatchFishSkillItem, CatchShow>();
  types.Add<CFHBuffSign, CFHBuffTip>();
  types.Add<CatchFishHelpWindow, CFHFishItem, CFHBuffItem, CFHSkillItem, CFHWeaponItem>();
}

}  // namespace hall
