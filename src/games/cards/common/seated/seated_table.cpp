#include "games/cards/common/seated/seated_table.h"

#include "games/cards/common/seated/leaving.h"

namespace hall {

void SeatedTable::LeaveSeated() {
  StopJoining();
  steps_.NewRound();
  LeaveToLobby(*this);
}

}  // namespace hall
