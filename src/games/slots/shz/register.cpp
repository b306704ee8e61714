/*
 * Enters this machine's setup, offers its window to ShzGameLoader under the room name
 * "OLSLOTO_SHZ", and adds the window, its panels and their buttons to the type registry.
 */
#include "games/slots/shz/register.h"

#include "engine/base/type.h"
#include "games/slots/common/columns/shz_game_loader.h"
#include "games/slots/shz/shz_compare.h"
#include "games/slots/shz/shz_mary.h"
#include "games/slots/shz/shz_panels.h"
#include "games/slots/shz/shz_window.h"

namespace hall {

void RegisterShzSlots(Types& types) {
  RegisterShzMachine();
  ShzGameLoader::OfferWindow("OLSLOTO_SHZ", ShzWindow::kKey);
  types.Add<ShzWindow, ShzComparePanel, ShzAreaBtn, ShzBtn, ShzMarySlotPanel, ShzFreeRollAnimCtrl,
            ShzSingleFreeEnd, ShzQuanTongPanel>();
}

}  // namespace hall
