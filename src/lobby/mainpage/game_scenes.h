// Which scene the connected game server stands for.
#pragma once

#include <string_view>

namespace hall {

struct GlobalVariable;

// By the current game address, room and room type in `state`, and the current game's mode name. Empty when no
// rule holds.
std::string_view SceneOfCurrentGame(GlobalVariable& state, std::string_view modeName);

}  // namespace hall
