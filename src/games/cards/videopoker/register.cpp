/*
 * Puts video poker into the program's registries: both proxies' request tables go in first, then
 * the machine's, the doubling window's and the test screen's component types are added to the
 * caller's `types`.
 */
#include "games/cards/videopoker/register.h"

#include "engine/base/type.h"
#include "games/cards/videopoker/cards.h"
#include "games/cards/videopoker/double.h"
#include "games/cards/videopoker/roles.h"
#include "games/cards/videopoker/test_screen.h"
#include "games/cards/videopoker/window.h"

namespace hall {

void RegisterVideoPoker(Types& types) {
  VideoPokerProxy::RegisterRequests();
  DoubOrNoProxy::RegisterRequests();
  types.Add<VideoPokerGame, VideoPokerWindow, VideoPokerBG, VideoPokerFight, VideoPokerUtil>();
  types.Add<VP_Poker, Btn_VP_Poker, VP_Pop_Win, WinSigh, DoubOrNoWindow, DoubOrNoFight, VPTest>();
}

}  // namespace hall
