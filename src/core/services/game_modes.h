// The game that the player has chosen (`GlobalVariable::current_gamemode`), as the tables describe it.
#pragma once

#include <string>
#include <vector>

namespace hall {

namespace rows {
class GameModeInfo;
}

// Null when the table has no such game.
const rows::GameModeInfo* curGameModeInfo();

// The bundles that the game needs, ending with "commonres" and "sounds".
std::vector<std::string> GetCurModeRes();

}  // namespace hall
