/*
 * Leaving drops the round's delayed steps before the lobby takes over.
 */
#include "games/cards/common/seated/seated_table.h"

#include "games/cards/common/seated/leaving.h"

namespace hall {

void SeatedTable::LeaveSeated(bool closeConnection) {
  StopJoining();
  steps_.NewRound();
  LeaveToLobby(*this, closeConnection);
}

}  // namespace hall
