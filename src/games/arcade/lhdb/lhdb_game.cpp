/*
 * Joins the treasure game's room by handing a common join request to the proxy. Without a proxy it
 * logs an error and sends nothing, so the proxy must exist first.
 */
#include "games/arcade/lhdb/lhdb_game.h"

#include "engine/base/log.h"
#include "engine/base/type.h"
#include "games/arcade/lhdb/lhdb_proxy.h"
#include "games/common/join_request.h"

namespace hall {

void LhdbGame::JoinRoomRequest() {
  LhdbProxy* proxy = LhdbProxy::instance();
  if (!proxy) return Log::Error("no Lhdb proxy to join with");
  proxy->JionRoomReq(JoinRequest<pb::LhdbJoinRoomC2S>());
}

void LhdbGame::Describe(Type<LhdbGame>& type) {
  type.Base<ArcadeGame>();
  type.Static("Instance", [] { return LhdbGame::Instance(); });
}

}  // namespace hall
