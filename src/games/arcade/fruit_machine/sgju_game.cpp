/*
 * Sends the join request through the proxy singleton when the scene asks for the room, and
 * describes the scene class with a static way to reach its instance.
 */
#include "games/arcade/fruit_machine/sgju_game.h"

#include "engine/base/log.h"
#include "engine/base/type.h"
#include "games/arcade/fruit_machine/sgju_proxy.h"
#include "games/common/join_request.h"

namespace hall {

void SgjUGame::JoinRoomRequest() {
  SgjUProxy* proxy = SgjUProxy::instance();
  // Without a proxy there is nothing to send through, so the join ends here with a log line.
  if (!proxy) return Log::Error("no fruit machine proxy to join with");
  proxy->OnJoinRoomReq(JoinRequest<pb::FruitJoinRoomC2S>());
}

void SgjUGame::Describe(Type<SgjUGame>& type) {
  type.Base<ArcadeGame>();
  type.Static("Instance", [] { return SgjUGame::Instance(); });
}

}  // namespace hall
