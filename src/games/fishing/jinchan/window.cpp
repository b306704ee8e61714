/*
 * Takes a boss's scenery away when it leaves, if there is a backdrop.
 */
#include "games/fishing/jinchan/window.h"

#include "games/fishing/jinchan/game.h"

namespace hall {

void JinChanWindow::ShowBossOutFx() {
  if (HallBackdrop* background = HallBackdrop::Ins()) background->SwithBossBackGround(false);
}

}  // namespace hall
