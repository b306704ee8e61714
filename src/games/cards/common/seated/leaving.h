// Leaving a seated table for the lobby: every sound stops, the table's routines end, "fightendEvent" closes
// the game connection (unless the table keeps it, for a deal that plays on), and the lobby's scene loads.
#pragma once

namespace hall {

class Component;

void LeaveToLobby(Component& table, bool closeConnection = true);

}  // namespace hall
