/*
 * Hands the component types of the baccarat table to the type registry in two batches; nothing is
 * registered until RegisterBaccaratCards runs, so it has to be called before any of them is looked
 * up there.
 */
#include "games/cards/baccarat/cards_register.h"

#include "engine/base/type.h"
#include "games/cards/baccarat/a_pokers.h"
#include "games/cards/baccarat/card_camera.h"
#include "games/cards/baccarat/card_road.h"
#include "games/cards/baccarat/curve.h"
#include "games/cards/baccarat/model_show.h"
#include "games/cards/baccarat/p_poker.h"
#include "games/cards/baccarat/touch_system.h"

namespace hall {

void RegisterBaccaratCards(Types& types) {
  types.Add<PokerID, A_Pokers, Curve, TouchSystem, ModelCamera, ModelShowInUI, ModelShowTest>();
  types.Add<BigRoadPoint, RoadPointGrid, CardRoadWindow, BeadRoadPoint, CardRoad, P_Poker, CardCamera>();
}

}  // namespace hall
