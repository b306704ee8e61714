/*
 * Makes the shared slot command and the slot components known to the program in one call, with the
 * caller's type registry receiving the components.
 */
#include "games/slots/common/register.h"

#include "engine/base/type.h"
#include "games/slots/common/banner/main_page_slot.h"
#include "games/slots/common/columns/column_lines.h"
#include "games/slots/common/columns/shz_game_loader.h"
#include "games/slots/common/columns/shz_mary_box.h"
#include "games/slots/common/columns/slot_line_panel.h"
#include "games/slots/common/machine/slot_win_show.h"
#include "games/slots/common/net/sloto_proxy.h"
#include "games/slots/common/panels/jackpot_number.h"
#include "games/slots/common/panels/seats.h"
#include "games/slots/common/panels/spin_panel.h"
#include "games/slots/common/panels/table_info.h"
#include "games/slots/common/popups/slot_popup.h"
#include "games/slots/common/reels/highlight_line.h"
#include "games/slots/common/reels/slot_game.h"
#include "games/slots/common/reels/slot_reel.h"
#include "games/slots/common/reels/slot_tile.h"
#include "games/slots/common/reels/slots_music.h"

namespace hall {

void RegisterSlots(Types& types) {
  // The command registers itself and does not go through `types`.
  SlotoCommand::Register();
  // A new shared component belongs in one of these lists, with its header included above.
  // TileStrip is absent because its pure virtual methods keep it from being made on its own.
  types.Add<SlotsTile, SlotSymbolPool, SlotsReel, SlotGame, HighlightLine, SlotsMusic>();
  types.Add<SlotoSpinBtn, SlotoBetSelect, SlotsPlayer, SlotoFlytext, SlotsTableInfo, JackPotNumber>();
  types.Add<SlotWinShow, SlotPopup, MainPageSlotAni, MainPageSlotReel>();
  types.Add<SlotLinePanel, ShzMaryBox, ShzGameLoader, ColumnLines>();
}

}  // namespace hall
