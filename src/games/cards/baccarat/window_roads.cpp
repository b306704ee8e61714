// The roads: the desk road on the table and the road window that a tap on it opens.
#include "games/cards/baccarat/window.h"

namespace hall {

void BaccaratWindow::ShowRoads() {}

void BaccaratWindow::ClearRoads() {}

void BaccaratWindow::OnClickCardRoad() {}

}  // namespace hall
