/*
 * Adds the landlord table's classes to the type registry it is given, then offers the table's
 * offline switch there.
 */
#include "games/cards/landlord/register.h"

#include "core/base/register.h"
#include "engine/base/type.h"
#include "games/cards/common/scroll_sign.h"
#include "games/cards/landlord/card_types.h"
#include "games/cards/landlord/dealing.h"
#include "games/cards/landlord/game.h"
#include "games/cards/landlord/player.h"
#include "games/cards/landlord/roles.h"
#include "games/cards/landlord/test_code.h"
#include "games/cards/landlord/window.h"

namespace hall {

void RegisterFightLandlord(Types& types) {
  types.Add<FightLandlordGame, FightLandlordBG, FightLandlordWindow, FightLandlordPlayer>();
  types.Add<LandlordSendPokerAnim, LandlordSettlement, LandlordTickTimer, FightLandlordTestCode>();
  types.Add<FightLandlordProxy, LandlordPlayPokerMgr, ScrollSign>();
  // FightLandlordProxy asks for this switch as "Landlord", so the setup's offline name has to be
  // the same.
  OfferOfflineSwitch(types, FightLandlordSetup().offlineName);
}

}  // namespace hall
