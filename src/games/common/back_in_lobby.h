// What a table hands the lobby when it sends the player back there by itself, after the game went to the
// background or its connection was cut: the lobby says why, in a line, as its page shows.
#pragma once

namespace hall {

// A fishing room is not a card table: it has a line of its own for the background.
enum class SentBack { Background, Cut, BackgroundFromFishing };

// Keeps the line for the lobby; the table then leaves as it does.
void SayInLobby(SentBack why);

}  // namespace hall
