// The fruit machine's scene: its controller, which loads the window and joins the room, and the background
// under it.
#pragma once

#include "games/arcade/common/arcade_game.h"

namespace hall {

inline constexpr char kSgjuBundle[] = "sgjugameres";

inline constexpr ArcadeSetup kSgjuSetup = {
    .bundle = kSgjuBundle,
    .window = "SgjUWindow",
    .background = "Art/SgjUBg",
    .loadingLog = "加载水果机Window...",
    .shownLog = "显示水果机游戏界面",
};

class SgjUGame : public ArcadeGameOf<SgjUGame, kSgjuSetup> {
 public:
  void JoinRoomRequest() override;

  static void Describe(Type<SgjUGame>& type);
};

class SgjUBg : public ArcadeBackgroundOf<kSgjuSetup> {};

}  // namespace hall
