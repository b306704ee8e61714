#include "games/slots/five_elements/register.h"

#include "engine/base/type.h"
#include "games/slots/common/columns/shz_game_loader.h"
#include "games/slots/five_elements/five_elements_panel.h"
#include "games/slots/five_elements/fsz_window.h"

namespace hall {

void RegisterFiveElementsSlots(Types& types) {
  RegisterFszMachine();
  ShzGameLoader::OfferWindow(FszWindow::kRoomType, FszWindow::kKey);
  types.Add<FszWindow, FiveElementsPanel, SpeciallSlotPanel>();
}

}  // namespace hall
