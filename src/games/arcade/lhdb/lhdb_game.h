// Treasure Cave's scene: its controller, which loads the window and joins the room, and the background under
// it.
#pragma once

#include "games/arcade/common/arcade_game.h"
#include "games/arcade/lhdb/gem_piece.h"

namespace hall {

inline constexpr ArcadeSetup kLhdbSetup = {
    .bundle = kLhdbBundle,
    .window = "LhdbWindow",
    .background = "/Art/LHDB/LhdbBg",
    .loadingLog = "加载连环夺宝Window...",
    .shownLog = "显示连环夺宝游戏界面",
};

class LhdbGame : public ArcadeGameOf<LhdbGame, kLhdbSetup> {
 public:
  void JoinRoomRequest() override;

  static void Describe(Type<LhdbGame>& type);
};

class LhdbBg : public ArcadeBackgroundOf<kLhdbSetup> {};

}  // namespace hall
