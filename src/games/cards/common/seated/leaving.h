// Leaving a seated table for the lobby: every sound stops, the table's routines end, "fightendEvent" closes
// the game connection, and the lobby's scene loads.
#pragma once

namespace hall {

class Component;

void LeaveToLobby(Component& table);

}  // namespace hall
