/*
 * Adds the three-card table's types to the registry it is handed and offers the offline switch
 * under the name from GoldFlowerSetup; GP::Offline asks for "GoldFlower", so the two must agree.
 */
#include "games/cards/gold_flower/register.h"

#include "core/base/register.h"
#include "engine/base/type.h"
#include "games/cards/gold_flower/game.h"
#include "games/cards/gold_flower/player.h"
#include "games/cards/gold_flower/roles.h"
#include "games/cards/gold_flower/test_code.h"
#include "games/cards/gold_flower/window.h"

namespace hall {

void RegisterGoldFlower(Types& types) {
  types.Add<GoldFlowerGame, GoldFlowerBG, GoldFlowerWindow, GoldFlowerPlayer>();
  types.Add<GoldFlowerProxy, GoldFlowerTestCode>();
  OfferOfflineSwitch(types, GoldFlowerSetup().offlineName);
}

}  // namespace hall
