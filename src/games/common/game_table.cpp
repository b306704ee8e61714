/*
 * Ties a table window to its `TableJoin`, which decides when to send and calls back into the
 * game's own `SendJoinRequest`. The settings badge and the room's bundle are looked up afresh on
 * each call, so neither follows a later change by itself.
 */
#include "games/common/game_table.h"

#include "core/base/global_variable.h"
#include "engine/base/type.h"
#include "lobby/data/red_point_util.h"
#include "resources/tables/room_rows.pb.h"
#include "resources/tables/table_manager.h"

namespace hall {

// The lambda reaches the virtual only when the join sends. `RequestJoinGame` must not be called
// from this constructor, where `SendJoinRequest` is still pure.
GameTable::GameTable() : join_(*this, [this] { SendJoinRequest(); }) {}

void GameTable::RequestJoinGame() { join_.Request(); }

void GameTable::checkEnterGame() { join_.Check(); }

bool GameTable::JoinRefused(int code, std::string_view what) { return join_.Refused(code, what); }

void GameTable::setTaskPoint() {
  if (settingRedPoint) settingRedPoint->SetActive(RedPointUtil::IsHaveRedPoint());
}

std::string GameTable::RoomBundle() {
  const rows::RoomModeInfo* room = tables().p_gameRoomInfo.FindRecord(globals().current_roomID);
  return room ? room->szresbundlename() : std::string();
}

void GameTable::Describe(Type<GameTable>& type) {
  using Self = GameTable;
  type.Base<BaseWindow>().Field("settingRedPoint", &Self::settingRedPoint);
  type.Method("RequestJoinGame", &Self::RequestJoinGame).Method("setTaskPoint", &Self::setTaskPoint);
}

}  // namespace hall
