#include "games/fishing/seaking/register.h"

#include "engine/base/type.h"
#include "games/fishing/seaking/fish.h"
#include "games/fishing/seaking/game.h"
#include "games/fishing/seaking/help.h"
#include "games/fishing/seaking/seat.h"
#include "games/fishing/seaking/window.h"

namespace hall {

void RegisterSeaKing(Types& types) {
  types.Add<SeaKingGame, SeaKingBG, CSeaFishMgr, SeaFishFishBase>();
  types.Add<SeaKingWindow, SeaKingPlayer, SeaKingWeapon, SeaKingSkillItem>();
  types.Add<SeaKingHelpWindow, SeaKingFishItem, SeaKingInfoItem>();
}

}  // namespace hall
