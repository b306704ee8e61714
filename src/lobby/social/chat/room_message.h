// Sends something to everybody at the table.
#pragma once

#include <string>

namespace hall {

// What a room message's text is. The numbers travel.
enum class RoomMessage { Phrase = 1, Emote = 2, Thrown = 3 };

// `receiver` is the target of a thrown emote.
void SendRoomMessage(RoomMessage format, const std::string& text, int receiver = 0);

}  // namespace hall
