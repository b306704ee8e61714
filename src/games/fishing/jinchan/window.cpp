#include "games/fishing/jinchan/window.h"

#include "games/fishing/jinchan/game.h"

namespace hall {

void JinChanWindow::ShowBossOutFx() {
  if (JinChanBG* background = JinChanBG::Ins()) background->SwithBossBackGround(false);
}

}  // namespace hall
