// What the grid's cells and the room items share: the names that they post, their pictures and effects, and
// the checks at a room's door.
#pragma once

#include <string>

#include "engine/base/ref.h"

namespace hall {

class Object;
namespace pb {
class GameSubItem;
}

namespace EntryNoti {
// With whether to go on into the game when nothing is left to download.
inline constexpr char ENTER_VIDEOPOKER_GAME[] = "ENTER_VIDEOPOKER_GAME";
inline constexpr char ENTER_GAME_MORE_ROOM[] = "ENTER_GAME_MORE_ROOM";
// With the game's pb::GameItem.
inline constexpr char ENTER_BJL_ROOM_SELECT[] = "ENTER_BJL_ROOM_SELECT";
}  // namespace EntryNoti

inline constexpr char kLobbyArtBundle[] = "configimgres";
inline constexpr char kLobbyArtFolder[] = "gamehall/";

inline constexpr int kSlotsGame = 1003;
inline constexpr int kOneLineSlotsGame = 1009;
constexpr bool IsSlotGame(int gameId) { return gameId == kSlotsGame || gameId == kOneLineSlotsGame; }

// Tells the player that the game or room is not open.
void AlertClosed();

// Makes the room the current one; or tells the player which of its limits is not met, and gives false.
bool ChooseRoom(const pb::GameSubItem& room);

// Plays the effect of a cell or an item, in grey for a closed one. Null when the id has no effect.
Object* PlayChoiceEffect(int effectId, Object& parent, const std::string& bundle, bool open);

}  // namespace hall
