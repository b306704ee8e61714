// The window of a seated card table: a card table (card_table.h) whose scene loads it from the game's bundle
// rather than through the window manager, whose round runs as named delayed steps that a new round cancels,
// and which stays seated while the application is in the background.
#pragma once

#include "games/cards/common/card_table.h"
#include "games/cards/common/round_steps.h"

namespace hall {

class SeatedTable : public CardTable {
 public:
  using CardTable::CardTable;

  // The background changes nothing: the server keeps the seat, and the return joins again.
  void QuitRoomReq() override {}
  // Leaves for the lobby: every sound stops, the table's routines end, the game connection closes unless
  // `closeConnection` is false.
  void LeaveSeated(bool closeConnection = true);

 protected:
  RoundSteps& steps() { return steps_; }

 private:
  RoundSteps steps_{*this};
};

}  // namespace hall
