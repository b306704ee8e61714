/*
 * Tests a reported level against the lobby's, then the levels' table; with the lobby at 7, a
 * repeated 7 is refused without a log line.
 */
#include "games/common/levels.h"

#include "engine/base/log.h"
#include "lobby/data/hall_data.h"
#include "resources/tables/player_rows.pb.h"
#include "resources/tables/table_manager.h"

namespace hall {

bool IsLevelReached(int level) {
  if (level <= HallData::Ins().PlayerLevel) return false;
  if (tables().p_expInfo.FindRecord(level)) return true;
  Log::Warn("level {} is not in the levels' table", level);
  return false;
}

}  // namespace hall
