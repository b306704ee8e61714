/*
 * Enters the classic machines, their windows and their bonus parts in the type registry, and gives
 * scripts static calls to add, remove and look up a proxy.
 */
#include "games/slots/classic/register.h"

#include "core/base/app_facade.h"
#include "engine/base/type.h"
#include "games/slots/classic/charm.h"
#include "games/slots/classic/free_choice.h"
#include "games/slots/classic/guess.h"
#include "games/slots/classic/lion_dragon.h"
#include "games/slots/classic/odds_wheel.h"
#include "games/slots/classic/sloto_window.h"
#include "games/slots/common/register.h"

namespace hall {

void RegisterClassicSlots(Types& types) {
  // Takes no registry, because it sets up the rows of the machine table, not types.
  RegisterClassicMachines();
  types.Add<SlotoWindow, SlotsLineAndEffect>();
  types.Add<SlotoRollPlate, SlotCharm, SlotoGuess, Guess3DMgr>();
  // The scene comes with the two choice windows it holds references to.
  types.Add<GameCenter, WszbTxPanel, FreeSlotWindow, FDFreeSlotoWindow>();
  // Nothing of the program makes the lion and dragon machines' proxy; scripts may.
  types.Declare<WszbProxy>()
      .Static("Register", [] { facade().RegisterProxy<WszbProxy>(); })
      .Static("Remove", [] { facade().RemoveProxy(WszbProxy::NAME); })
      .Static("IsRegistered", [] { return facade().HasProxy(WszbProxy::NAME); });
}

}  // namespace hall
